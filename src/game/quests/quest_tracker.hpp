#pragma once

#include <string_view>

#include "engine/scene/component.hpp"
#include "game/analytics/event_data.hpp"

namespace isles {

class MainMissionDialogue;
class PlayerExpManager;
class PlayerGoldManager;
class Quest_Base_SO;
class Quest_Kill_Entity_SO;
class UI_Quest;

// Its name is sent to analytics.
enum class QuestCompleteReason { player_kill_all_enemies };

// Follows the one active quest: it counts the kills, shows them, and pays. None of it is saved.
class QuestTracker final : public Component {
 public:
  MainMissionDialogue* main_mission_dialogue = nullptr;
  UI_Quest* ui_quest = nullptr;
  PlayerGoldManager* player_gold_bag = nullptr;
  PlayerExpManager* player_exp_bag = nullptr;
  EventDataQuestCompletedGameEvent* quest_completed_event = nullptr;

  bool isTrackingQuest() const { return quest_ != nullptr; }
  // Null without one.
  const Quest_Base_SO* current_player_quest() const { return quest_; }
  const Quest_Kill_Entity_SO* current_player_quest_kill_entity() const;
  int current_kill() const { return current_kill_; }

  // Replaces any active quest, and counts from nothing.
  void SetQuestToPlayer(const Quest_Base_SO& quest);
  // The player has killed an enemy of that kind.
  void EntityKill(std::string_view entity_name);
  void CompleteCurrentQuest(QuestCompleteReason reason);
  void AbandonCurrentQuest() { EndQuest(); }
  void ClosePopupQuest2() const;

 private:
  void ShowProgress(const Quest_Kill_Entity_SO& quest) const;
  void EndQuest();
  void RefreshMissionPanel() const;

  const Quest_Base_SO* quest_ = nullptr;
  int current_kill_ = 0;
};

}  // namespace isles
