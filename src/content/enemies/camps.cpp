/*
 * Fills the islands with enemies, camp by camp. For each camp BuildCamps reads the enemy's data,
 * files its stats and members under the camp's quest, and gives it a spawner that knows each
 * member and its marker. The assets, arsenal and islands must be in the world beforehand.
 */
#include "content/enemies/camps.hpp"

#include <fmt/core.h>

#include "content/audio/sounds.hpp"
#include "content/combat/arsenal.hpp"
#include "content/enemies/enemy_builder.hpp"
#include "content/world/islands.hpp"
#include "content/world/scenery.hpp"
#include "engine/assets/assets.hpp"
#include "engine/scene/origin.hpp"
#include "game/combat/enemies/editor_stats_manager.hpp"
#include "game/combat/enemies/enemy_spawner.hpp"
#include "game/player/player_character.hpp"

namespace isles {
namespace {

constexpr int kLargestStat = 1'000'000;

EnemyStat ReadStat(const DataNode& row) {
  row.AllowOnly({"hp", "damage", "attack_speed", "exp", "gold"});
  EnemyStat stat{.hp = row["hp"].Within(1, kLargestStat),
                 .damage = row["damage"].Within(0, kLargestStat),
                 .attack_speed = row["attack_speed"].Within(0.1F, 10.0F),
                 .exp_min = row["exp"].At(0).Within(0, kLargestStat),
                 .gold_min = row["gold"].At(0).Within(0, kLargestStat)};
  // The second number is held to at least the first, so the range cannot be inverted: for [20, 35]
  // the 35 is checked against 20 to 1,000,000.
  stat.exp_max = row["exp"].At(1).Within(stat.exp_min, kLargestStat);
  stat.gold_max = row["gold"].At(1).Within(stat.gold_min, kLargestStat);
  return stat;
}

QuestID QuestOf(const Camp& camp) {
  const auto* found = std::ranges::find(kQuestNames, camp.quest);
  if (found == kQuestNames.end()) {
    throw LoadError(
        fmt::format("{}: there is no quest \"{}\"", Origin::Describe(*camp.centre), camp.quest));
  }
  // The position in kQuestNames becomes the QuestID, so the names and the enum must keep the same
  // order.
  return static_cast<QuestID>(found - kQuestNames.begin());
}

}  // namespace

void BuildCamps(PlayerCharacter& player) {
  World& world = player.world();
  const DataNode kinds = world.Get<Assets>().Data("data/enemies.json");
  Object& spawners = world.AddRoot("enemy spawners");
  EnemySoundController& sounds = AddEnemySounds(spawners);
  auto& table = spawners.Add<EditorStatsManager>();

  for (const Island& island : world.Get<Islands>().all) {
    for (const Camp& camp : island.camps) {
      const DataNode data = kinds[camp.enemy];
      data.AllowOnly({"name", "level", "body", "weapon", "stats", "tree"});
      // One kit is made per camp, and all its members share it.
      const EnemyKind kind{data, world.Get<Arsenal>().NewKit(data["weapon"]), camp.boss};
      const QuestID quest = QuestOf(camp);
      table.enemies[quest] = ReadStat(data["stats"]);

      auto& spawner = spawners.AddChild(camp.quest).Add<EnemySpawner>();
      spawner.enemySoundController = &sounds;
      // Camps with the same quest share one group, while the stats above are those of the last
      // camp read.
      std::vector<EnemyBase*>& group = table.groups[quest];
      for (const Object* marker : camp.members) {
        // Numbered from the group's size before the enemy joins, so the first ends in _1. If a
        // quest's first camp has three members, its second camp starts at _4.
        const std::string id = fmt::format("{}_{}", camp.enemy, group.size() + 1);
        group.push_back(&BuildEnemy(*island.streamed, kind, id, *marker, player));
        HideFromAfar(group.back()->object());
        spawner.Register(*group.back(), *marker);
      }
    }
  }
}

}  // namespace isles
