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
constexpr float kSight = Player::kSight;
// Out of a fight, health comes back a point at a time, three times a second.
constexpr int kFramesUnhealed = 2 * 60;
constexpr int kSwingFrames = 20;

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

// Where they stand, until nobody within sight is after them and they have that much health. They
// fight back, but start no fight: one that they start draws them on into a camp.
void Rest(Player& player, float health) {
  const float began = player.diary.minutes();
  // Health that has stopped coming back out of a fight comes back after a swing.
  int last_hp = player.hero.CurrentHP();
  int frames_unhealed = 0;
  int swing_frames = 0;
  player.KeepOn(
      "resting",
      [&] {
        const int hp = player.hero.CurrentHP();
        const bool mending =
            hp > last_hp || player.hero.isInCombat || Health(player.hero) >= health;
        frames_unhealed = mending ? 0 : frames_unhealed + 1;
        last_hp = hp;
        if (frames_unhealed > kFramesUnhealed) {
          player.diary.Remark("swung, to heal again");
          frames_unhealed = 0;
          swing_frames = kSwingFrames;
        }
        if (const EnemyBase* foe = player.Pursuer()) {
          player.duelist.Fight(*foe);
        } else if (swing_frames > 0) {
          --swing_frames;
          player.duelist.Flail();
        } else {
          player.duelist.Stop();
        }
      },
      [&] {
        return player.Pursuer() == nullptr && Health(player.hero) >= health && swing_frames == 0;
      });
  const int seconds = ToInt((player.diary.minutes() - began) * 60.0F);
  if (seconds > 0) player.diary.Remark(fmt::format("rested for {} s", seconds));
}

void Hunt(Player& player, const Job& job) {
  const Enemies enemies = EnemiesOf(player.world(), *job.camp);
  const auto finished = [&] { return !player.hero.questTracker->isTrackingQuest(); };
  // A boss that is left alone heals, so there is no point in running from one.
  const auto must_run = [&] { return !job.camp->boss && Health(player.hero) < kBadlyHurt; };
  while (!finished()) {
    Rest(player, job.camp->boss ? kRestedForABoss : kRested);
    player.KeepOn(
        "hunting", [&] { Engage(player, enemies, INFINITY); },
        [&] { return finished() || must_run(); });
    player.WalkTo(player.PlaceOn(job.island, "quest_giver"), kSight / 2.0F);
    Rest(player, 0.0F);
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
  player.Press(offer, {}, player.Shows("npc_quest_accept"));
  player.Press("npc_quest_accept", {}, [&] { return player.hero.questTracker->isTrackingQuest(); });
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
