/*
 * Carries one quest from acceptance to its end. Accepting a kill quest resets the count and fills
 * the panel and the scroll; matching kills raise the count, and the last one announces the
 * completion, pays the player and clears the quest. Abandoning goes through the same closing step
 * without the event or the pay. Everything depends on one quest pointer, which is null while
 * nothing is tracked.
 */
#include "game/quests/quest_tracker.hpp"

#include <fmt/format.h>

#include <array>

#include "engine/ui/text.hpp"
#include "game/hud/black_image_click.hpp"
#include "game/player/player_exp_manager.hpp"
#include "game/player/player_gold_manager.hpp"
#include "game/quests/collapse_mission.hpp"
#include "game/quests/main_mission_dialogue.hpp"
#include "game/quests/quest.hpp"
#include "game/quests/scroll_popups.hpp"
#include "game/quests/ui_quest.hpp"
#include "tavrin/events/game_event.hpp"

namespace isles {
namespace {
// Indexed by the value of QuestCompleteReason, so the two must keep the same order.
constexpr std::array kReasonNames{"player_kill_all_enemies"};
}  // namespace

const Quest_Kill_Entity_SO* QuestTracker::current_player_quest_kill_entity() const {
  if (quest_ == nullptr || quest_->quest_type != QuestType::KillEntity) return nullptr;
  // The cast is unchecked and relies on quest_type alone: KillEntity may be set only on a
  // Quest_Kill_Entity_SO.
  return static_cast<const Quest_Kill_Entity_SO*>(quest_);
}

void QuestTracker::SetQuestToPlayer(const Quest_Base_SO& quest) {
  quest_ = &quest;
  if (const Quest_Kill_Entity_SO* hunt = current_player_quest_kill_entity()) {
    // Reset before ShowProgress, which prints the counter: a quest for 5 kills starts at "0/5".
    current_kill_ = 0;
    ShowProgress(*hunt);
    ui_quest->max_text_rw_exp->SetText(std::to_string(quest.complete_exp));
    ui_quest->max_text_rw_gold->SetText(std::to_string(quest.complete_gold));
  }
  RefreshMissionPanel();
}

void QuestTracker::EntityKill(std::string_view entity_name) {
  const Quest_Kill_Entity_SO* hunt = current_player_quest_kill_entity();
  if (hunt == nullptr || hunt->entity_name != entity_name) return;
  if (current_kill_ >= hunt->kill_total_count) return;
  ++current_kill_;
  ShowProgress(*hunt);
  if (current_kill_ == hunt->kill_total_count) {
    CompleteCurrentQuest(QuestCompleteReason::player_kill_all_enemies);
  }
}

void QuestTracker::CompleteCurrentQuest(QuestCompleteReason reason) {
  if (!isTrackingQuest()) return;
  // Refers to the quest itself, as EndQuest clears the pointer. The event and both rewards read
  // from it, so they come first.
  const Quest_Base_SO& quest = *quest_;
  quest_completed_event->Raise({.order = static_cast<int>(quest.quest_id),
                                .name = std::string(NameOf(quest.quest_id)),
                                .reason = kReasonNames.at(static_cast<int>(reason))});
  player_exp_bag->AddExpToPlayer(quest.complete_exp);
  player_gold_bag->AddPlayerGold(quest.complete_gold, GoldChangeReason::completed_quest);
  EndQuest();
}

void QuestTracker::ClosePopupQuest2() const {
  ui_quest->popupQuest->blackImage->TurnOffQuestPopups();
}

void QuestTracker::ShowProgress(const Quest_Kill_Entity_SO& quest) const {
  const std::string name = quest.GetQuestText();
  const std::string progress = fmt::format("{}/{}", current_kill_, quest.kill_total_count);
  ui_quest->min_text_name->SetText(name);
  ui_quest->max_text_name->SetText(name);
  ui_quest->min_text_progress->SetText(progress);
  ui_quest->max_text_progress->SetText(progress);
}

void QuestTracker::EndQuest() {
  quest_ = nullptr;
  main_mission_dialogue->current_player_quest = nullptr;
  ui_quest->popupQuest->TurnOffThisPopup();
  // Comes after the pointer is cleared, because UI_Quest chooses between the quest's lines and a
  // suggestion by whether a quest is tracked.
  RefreshMissionPanel();
}

void QuestTracker::RefreshMissionPanel() const {
  CollapseMission& panel = *ui_quest->collapseMission;
  if (panel.isMinimize()) {
    panel.CollapsePress();
  } else {
    panel.ReCollapseMission();
  }
}

}  // namespace isles
