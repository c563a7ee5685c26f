#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace isles {

class BuyButtonText;
class CollapseMission;
class PlayerCharacter;
class PopupQuest;
class PopupQuestSuggest;
class QuestNPC;
class QuestTracker;
namespace ui {
class Text;
}

// The quest on the HUD: a small panel, and the large scroll that a tap on it opens. Without an
// active quest both suggest a quest giver to visit.
class UI_Quest final : public Component {
 public:
  PlayerCharacter* player = nullptr;
  QuestTracker* questTracker = nullptr;
  // In island order.
  std::vector<const QuestNPC*> quest_npcs;

  CollapseMission* collapseMission = nullptr;
  // Shown until the panel is first expanded.
  Object* red_notice = nullptr;
  BuyButtonText* suggest = nullptr;
  PopupQuest* popupQuest = nullptr;
  PopupQuestSuggest* popupQuestSuggest = nullptr;

  // The tracker writes these: "min" is the panel, and "max" the scroll.
  ui::Text* min_text_name = nullptr;
  ui::Text* min_text_progress = nullptr;
  ui::Text* max_text_name = nullptr;
  ui::Text* max_text_progress = nullptr;
  ui::Text* max_text_rw_exp = nullptr;
  ui::Text* max_text_rw_gold = nullptr;

  // The last whose least level the player has reached, or else the first.
  const QuestNPC& GetRecommendNPC() const;
  // The one that the panel suggested when it last expanded without a quest. Until it has, the
  // giver for the player's level is suggested now.
  const QuestNPC& RecommendedNPC() const;

  // The panel is expanding.
  void OpenScrollPressed() const;
  void OpenMaxScroll() const;
  void ClosePopup() const;
  void AbandonButtonClick() const;

 private:
  void Suggest(const QuestNPC& giver) const;

  mutable const QuestNPC* current_recommend_npc_ = nullptr;
};

}  // namespace isles
