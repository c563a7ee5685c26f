/*
 * Turns clicks on the mission dialogue into calls on `MainMissionDialogue`. A click selects an
 * option, fills in its quest's details and decides which actions are offered. Confirming then acts
 * on the dialogue's `current_option`, either accepting the quest or turning to the next page.
 */
#include "game/quests/dialogue_buttons.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/globals/global_variables.hpp"
#include "game/quests/main_mission_dialogue.hpp"
#include "game/quests/quest.hpp"
#include "game/quests/quest_npc.hpp"

namespace isles {

void OptionButton::OptionClick() {
  // Before the new look is set, so that a second click on the same option leaves it selected.
  if (dialogue->current_option != nullptr) dialogue->current_option->ShowSelected(false);
  ShowSelected(true);
  dialogue->MoveOptionButtonSelected(option_order);
  dialogue->current_option = this;

  const Option_SO& option = dialogue->OptionAt(option_order);
  const Quest_Base_SO& quest = *option.quest;
  dialogue->contentButton->text->SetText(option.option_description);
  dialogue->DisplayInformation();
  OfferActions(quest);
  dialogue->ChangeInformation("需要等级：" + std::to_string(quest.level_required),
                              GlobalVariables::FormatNumberWithCommas(quest.complete_exp),
                              GlobalVariables::FormatNumberWithCommas(quest.complete_gold));
  // The NPC needs a chat line for each option, as `at` throws without one.
  dialogue->npc_chat->SetText(dialogue->current_quest_npc->npc_chats.at(option_order));
}

void OptionButton::OfferActions(const Quest_Base_SO& quest) {
  const bool accepted = dialogue->current_player_quest == &quest;
  const bool too_hard = !accepted && dialogue->IsAbovePlayerLevel(quest);
  // One quest at a time. A level 20 quest at player level 15 turns the font red and offers
  // nothing; with another quest in hand, a fitting one offers nothing either, but stays normal.
  // The accepted quest is never marked too hard.
  can_confirm_ = dialogue->current_player_quest == nullptr && !too_hard;
  dialogue->ChangeFontMaterial(too_hard);
  if (accepted) {
    dialogue->DisplayMoveAbandon();
  } else if (can_confirm_) {
    dialogue->DisplayConfirm();
  } else {
    dialogue->HideAllBtn();
  }
}

void OptionButton::OptionConfirm() {
  // The flag dates from the last click, so an option must be selected before it can be confirmed.
  if (!can_confirm_) return;
  if (isMissionOption) {
    dialogue->GetQuest(option_order);
    isMissionOption = false;
  } else {
    dialogue->SwitchNextContentByOption(option_order);
  }
}

void OptionButton::ChangeTextOpacity(bool isBlur) const {
  text->color = selected_text->color = isBlur ? MainMissionDialogue::opacity_color : kWhite;
}

void OptionButton::OnDisable() {
  // Still active means that the scene is going away.
  if (!object().active()) ShowSelected(false);
}

void OptionButton::ShowSelected(bool is_selected) const {
  self_image->SetEnabled(!is_selected);
  text->SetEnabled(!is_selected);
  selected->SetActive(is_selected);
}

void ConfirmButton::ConfirmQuest() const {
  // Nothing is selected after `ClearSelection`, and the press is then ignored.
  if (dialogue->current_option != nullptr) dialogue->current_option->OptionConfirm();
}

}  // namespace isles
