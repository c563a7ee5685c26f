/*
 * Runs the mission dialogue: it lays a page's options out on a fixed list of buttons, shows the
 * text and tracks the selected option. `SetContentAndOption` supplies the page, and enabling the
 * object then selects its first option. Clicks come back through the option buttons, which call
 * `MoveOptionButtonSelected` and the display methods. Accepting a quest or closing the dialogue
 * switches the object off, and that resets the selection.
 */
#include "game/quests/main_mission_dialogue.hpp"

#include "engine/ui/text.hpp"
#include "game/hud/black_image_click.hpp"
#include "game/player/player_character.hpp"
#include "game/quests/dialogue_buttons.hpp"
#include "game/quests/quest.hpp"
#include "game/quests/quest_tracker.hpp"

namespace isles {

void MainMissionDialogue::OnCreate() {
  for (const OptionButton* button : option_button_list) {
    // The places as built, taken before any button is shifted. `ResetAllOptionPos` reads one for
    // each button, so this must run before the first `ClearSelection`.
    option_places_.push_back(button->transform().local_position());
  }
  object().SetActive(false);
}

void MainMissionDialogue::OnEnable() {
  // Clearing comes first; after the click below it would drop the option just selected.
  ClearSelection();
  black_image->TurnOnBlackImage(false);
  if (!current_options_.empty()) option_button_list.front()->OptionClick();
}

void MainMissionDialogue::OnDisable() {
  // Still switched on means that the scene is going away, the backdrop with it.
  if (object().active_self()) return;
  // `ReOrderOptions` only raises this flag. Left up, it would make a later page's option accept a
  // quest instead of turning the page.
  for (OptionButton* button : option_button_list) button->isMissionOption = false;
  ClearSelection();
  black_image->TurnOffBlackImage();
}

bool MainMissionDialogue::IsAbovePlayerLevel(const Quest_Base_SO& quest) const {
  return quest.level_required > player->LevelCurrent();
}

void MainMissionDialogue::SetContentAndOption(const Content_SO& content,
                                              const DialogueOptions& options) {
  // The page is kept by pointer and must outlive its display, while the list of options is copied.
  current_content_ = &content;
  current_options_ = options;
  ReOrderOptions();
  UpdateContentText();
}

void MainMissionDialogue::TurnTo(const Content_SO* page) {
  // Without a next page the present one stays.
  if (page != nullptr) SetContentAndOption(*page, page->options);
}

void MainMissionDialogue::GetQuest(int order) {
  if (const Quest_Base_SO* quest = OptionAt(order).quest) {
    // From now on `OfferActions` offers no other quest for confirmation.
    current_player_quest = quest;
    questTracker->SetQuestToPlayer(*quest);
  }
  object().SetActive(false);
}

void MainMissionDialogue::ReOrderOptions() {
  const auto count = static_cast<int>(current_options_.size());
  // The count is checked first, as an empty page has no option 0 to look at.
  const bool mission = count > 0 && OptionAt(0).next_content == nullptr;
  for (int order = 0; order < std::ssize(option_button_list); ++order) {
    OptionButton& button = *option_button_list[order];
    // With 3 options, buttons 0 to 2 are shown and the rest switched off. Switching one off also
    // takes away its selected look, through its `OnDisable`.
    button.object().SetActive(order < count);
    if (order >= count) continue;
    const Option_SO& option = OptionAt(order);
    button.option_order = order;
    button.text->SetText(option.text);
    button.selected_text->SetText(option.text);
    button.ChangeTextOpacity(IsAbovePlayerLevel(*option.quest));
    if (mission) button.isMissionOption = true;
  }
  // A shorter list may have taken the selected option away, and left nothing to confirm.
  if (current_option != nullptr && current_option->option_order >= count) ClearSelection();
}

void MainMissionDialogue::MoveOptionButtonSelected(int order) const {
  // Brings back the buttons that an earlier selection had moved. Going from option 0 to option 2,
  // buttons 1 and 2 must return to their places.
  ResetAllOptionPos();
  for (int below = order + 1; below < std::ssize(option_button_list); ++below) {
    // Makes room for the taller selected button: with option 1 selected, buttons from 2 on move
    // down by `end_plus_num`. Counting from the stored places keeps repeated clicks from adding
    // up.
    option_button_list[below]->transform().SetLocalPosition(option_places_[below] -
                                                            kUp * end_plus_num);
  }
}

void MainMissionDialogue::ResetAllOptionPos() const {
  for (std::size_t i = 0; i < option_button_list.size(); ++i) {
    option_button_list[i]->transform().SetLocalPosition(option_places_[i]);
  }
}

void MainMissionDialogue::UpdateContentText() const {
  contentButton->text->SetText(current_content_->text);
}

void MainMissionDialogue::ChangeInformation(std::string_view lvl, std::string_view exp_rw,
                                            std::string_view gold_rw) const {
  level_require->SetText(lvl);
  rw_exp->SetText(exp_rw);
  rw_gold->SetText(gold_rw);
}

void MainMissionDialogue::ChangeFontMaterial(bool isRed) const {
  level_require->SetStyle(isRed ? red_font : normal_font);
}

void MainMissionDialogue::ClearSelection() {
  // Only the pointer is dropped; the button loses its selected look when it is switched off.
  current_option = nullptr;
  ResetAllOptionPos();
  HideAllBtn();
  HideInformation();
}

void MainMissionDialogue::ShowButtons(bool confirm, bool move_and_abandon) const {
  confirmButton->object().SetActive(confirm);
  abandonButton->SetActive(move_and_abandon);
  moveButton->SetActive(move_and_abandon);
}

}  // namespace isles
