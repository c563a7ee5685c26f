#pragma once

#include <map>
#include <span>
#include <vector>

#include "game/combat/enemies/enemy_base.hpp"
#include "game/quests/quest_id.hpp"

namespace isles {

// The stat table. When it starts, each row goes to all the enemies of that quest.
class EditorStatsManager final : public Component {
 public:
  std::map<QuestID, EnemyStat> enemies;
  std::map<QuestID, std::vector<EnemyBase*>> groups;

  static void SetEachEnemyStat(std::span<EnemyBase* const> group, const EnemyStat& stat) {
    for (EnemyBase* enemy : group) enemy->SetEnemyStat(stat);
  }

 private:
  void OnStart() override {
    for (const auto& [quest, stat] : enemies) SetEachEnemyStat(groups[quest], stat);
  }
};

}  // namespace isles
