#pragma once

#include <string>
#include <string_view>

#include "game/quests/quest_id.hpp"

namespace isles {

enum class QuestType { KillEntity };

// What a quest asks of the player's level, and what it pays.
class Quest_Base_SO {
 public:
  virtual ~Quest_Base_SO() = default;

  QuestID quest_id = QuestID::pirate_starter_1;
  QuestType quest_type = QuestType::KillEntity;
  int level_required = 1;
  int complete_exp = 0;
  int complete_gold = 0;

  virtual std::string GetQuestText() const = 0;
};

// Asks for a number of kills of one kind of enemy.
class Quest_Kill_Entity_SO final : public Quest_Base_SO {
 public:
  // That kind's `Entity_Name`.
  std::string entity_name;
  int kill_total_count = 1;

  std::string GetQuestText() const override;

  // By the regular rules of English.
  static std::string Pluralize(std::string_view singularNoun);
  static bool IsVowel(char c);
};

}  // namespace isles
