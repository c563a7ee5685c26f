#pragma once

#include "engine/scene/component.hpp"

// The controls of the mission dialogue.
namespace isles {

class MainMissionDialogue;
class Quest_Base_SO;
namespace ui {
class Image;
class Text;
}  // namespace ui

// One line of the list of options. It has a normal look, and a taller one while it is selected.
class OptionButton final : public Component {
 public:
  MainMissionDialogue* dialogue = nullptr;
  ui::Image* self_image = nullptr;
  ui::Text* text = nullptr;
  Object* selected = nullptr;
  ui::Text* selected_text = nullptr;

  int option_order = 0;
  // Whether confirming accepts the quest, instead of turning the page.
  bool isMissionOption = false;

  // Selects it, and shows its quest with what the player can do about that.
  void OptionClick();
  void OptionConfirm();
  void ChangeTextOpacity(bool isBlur) const;

 private:
  void OnDisable() override;

  void ShowSelected(bool is_selected) const;
  void OfferActions(const Quest_Base_SO& quest);

  bool can_confirm_ = false;
};

class ConfirmButton final : public Component {
 public:
  MainMissionDialogue* dialogue = nullptr;

  void ConfirmQuest() const;
};

// The page's text, or the selected option's description.
class ContentButton final : public Component {
 public:
  ui::Text* text = nullptr;
};

class OptionExit final : public Component {
 public:
  Object* dialogue_object = nullptr;

  void ExitClick() const { dialogue_object->SetActive(false); }
};

}  // namespace isles
