#include "quests.hpp"

#include <fmt/format.h>

#include "content/world/islands.hpp"
#include "game/combat/enemies/enemy_base.hpp"
#include "game/player/player_character.hpp"
#include "game/quests/quest.hpp"
#include "game/quests/quest_npc.hpp"
#include "game/quests/quest_tracker.hpp"
#include "game/quests/ui_quest.hpp"
#include "player.hpp"

namespace isles::playthrough {
namespace {

// Shares of the most HP: when to run, and when to set out again.
constexpr float kBadlyHurt = 0.2F;
constexpr float kRested = 0.6F;
constexpr float kRestedForABoss = 0.95F;
constexpr float kSight = 12.0F;

using Enemies = std::vector<EnemyBase*>;

float Health(const EntityBase& entity) {
  return static_cast<float>(entity.CurrentHP()) / static_cast<float>(entity.MaxHP());
}

Enemies EnemiesOf(World& world, const Camp& camp) {
  Enemies enemies = world.FindAll<EnemyBase>();
  std::erase_if(enemies, [&](const EnemyBase* enemy) {
    return !enemy->Entity_Unique_ID.starts_with(camp.enemy);
  });
  return enemies;
}

const EnemyBase* Nearest(const Player& player, const Enemies& enemies, float range) {
  const auto distance = [&](const EnemyBase* enemy) {
    return enemy->IsDeath ? INFINITY : player.legs.DistanceTo(enemy->transform().position());
  };
  const EnemyBase* nearest = std::ranges::min(enemies, {}, distance);
  return distance(nearest) < range ? nearest : nullptr;
}

// Fights the nearest enemy within `range`, or else stands idle.
void Engage(Player& player, const Enemies& enemies, float range) {
  if (const EnemyBase* foe = Nearest(player, enemies, range)) {
    player.duelist.Fight(*foe);
  } else {
    player.duelist.Stop();
  }
}

// Where they stand, until they are alone and have that much health.
void Rest(Player& player, const Enemies& enemies, float health) {
  const float began = player.diary.minutes();
  player.KeepOn(
      "resting", [&] { Engage(player, enemies, kSight); },
      [&] { return Nearest(player, enemies, kSight) == nullptr && Health(player.hero) >= health; });
  const int seconds = ToInt((player.diary.minutes() - began) * 60.0F);
  if (seconds > 0) player.diary.Remark(fmt::format("rested for {} s", seconds));
}

void Hunt(Player& player, const Job& job) {
  const Enemies enemies = EnemiesOf(player.world(), *job.camp);
  const auto finished = [&] { return !player.hero.questTracker->isTrackingQuest(); };
  // A boss that is left alone heals, so there is no point in running from one.
  const auto must_run = [&] { return !job.camp->boss && Health(player.hero) < kBadlyHurt; };
  while (!finished()) {
    Rest(player, enemies, job.camp->boss ? kRestedForABoss : kRested);
    player.KeepOn(
        "hunting", [&] { Engage(player, enemies, INFINITY); },
        [&] { return finished() || must_run(); });
    player.WalkTo(player.PlaceOn(job.island, "quest_giver"), kSight / 2.0F);
    Rest(player, enemies, 0.0F);
  }
}

}  // namespace

std::vector<Job> ListJobs(World& world) {
  const auto& givers = world.FindAll<UI_Quest>().at(0)->quest_npcs;
  std::vector<Job> jobs;
  for (int island = 0; island < kIslandCount; ++island) {
    const std::vector<Camp>& camps = world.Get<Islands>().all.at(island).camps;
    int offer = 0;
    for (const Option_SO* option : givers.at(island)->quest_options) {
      const auto camp = std::ranges::find(camps, NameOf(option->quest->quest_id), &Camp::quest);
      jobs.push_back({.quest = option->quest, .camp = &*camp, .island = island, .offer = ++offer});
    }
  }
  return jobs;
}

void DoJob(Player& player, const Job& job) {
  const std::string offer = fmt::format("npc_quest_mission_choose_{}", job.offer);
  player.TalkTo("quest_giver", offer);
  player.Press(offer);
  player.Press("npc_quest_accept");
  player.diary.Milestone("took " + job.camp->quest);
  const float began = player.diary.minutes();
  const int wounds = player.diary.wounds();
  Hunt(player, job);
  player.diary.Milestone("finished " + job.camp->quest);
  player.diary.Remark(fmt::format("{}: {:.0f} s, and {} of {} HP", job.camp->quest,
                                  (player.diary.minutes() - began) * 60,
                                  player.diary.wounds() - wounds, player.hero.MaxHP()));
}

}  // namespace isles::playthrough
