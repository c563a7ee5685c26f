#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/ui/text_style.hpp"
#include "game/quests/dialogue_tree.hpp"

namespace isles {

class BlackImageClick;
class ConfirmButton;
class ContentButton;
class OptionButton;
class PlayerCharacter;
class QuestNPC;
class QuestTracker;
namespace ui {
class Image;
class Text;
}  // namespace ui

// The panel on which a quest giver talks. It brings the backdrop with it, and opens with its first
// option selected. It hides itself when it is created.
class MainMissionDialogue final : public Component {
 public:
  // Of an option that the player's level does not allow yet.
  static constexpr Color opacity_color{1.0F, 1.0F, 1.0F, 0.5F};
  // How far the options below the selected one make way for it.
  static constexpr float end_plus_num = 38.67F;

  PlayerCharacter* player = nullptr;
  BlackImageClick* black_image = nullptr;
  QuestTracker* questTracker = nullptr;

  ui::Image* npc_icon = nullptr;
  ui::Text* npc_name = nullptr;
  ui::Text* npc_chat = nullptr;
  ContentButton* contentButton = nullptr;
  // From the top; at least as many as the longest list of options.
  std::vector<OptionButton*> option_button_list;
  ConfirmButton* confirmButton = nullptr;
  Object* abandonButton = nullptr;
  Object* moveButton = nullptr;

  Object* information_quest = nullptr;
  ui::Text* level_require = nullptr;
  ui::Text* rw_exp = nullptr;
  ui::Text* rw_gold = nullptr;
  ui::TextStyle red_font;
  ui::TextStyle normal_font;

  const QuestNPC* current_quest_npc = nullptr;
  OptionButton* current_option = nullptr;
  // Accepted here, until the tracker ends it.
  const Quest_Base_SO* current_player_quest = nullptr;

  const Option_SO& OptionAt(int order) const { return *current_options_.at(order); }
  bool IsAbovePlayerLevel(const Quest_Base_SO& quest) const;

  void SetContentAndOption(const Content_SO& content, const DialogueOptions& options);
  // Accepts that option's quest, and closes.
  void GetQuest(int order);
  // These do nothing where there is no next page.
  void SwitchNextContentByOption(int order) { TurnTo(OptionAt(order).next_content); }
  void SwitchNextContentByContent() { TurnTo(current_content_->next_content); }

  void ReOrderOptions();
  void MoveOptionButtonSelected(int order) const;
  void ResetAllOptionPos() const;
  void UpdateContentText() const;

  void DisplayInformation() const { information_quest->SetActive(true); }
  void HideInformation() const { information_quest->SetActive(false); }
  void ChangeInformation(std::string_view lvl, std::string_view exp_rw,
                         std::string_view gold_rw) const;
  void ChangeFontMaterial(bool isRed) const;

  void DisplayConfirm() const { ShowButtons(true, false); }
  void DisplayMoveAbandon() const { ShowButtons(false, true); }
  void HideAllBtn() const { ShowButtons(false, false); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void TurnTo(const Content_SO* page);
  void ClearSelection();
  void ShowButtons(bool confirm, bool move_and_abandon) const;

  const Content_SO* current_content_ = nullptr;
  DialogueOptions current_options_;
  // Where each option button rests.
  std::vector<Vec3> option_places_;
};

}  // namespace isles
