#include "scenes.hpp"

#include <fmt/core.h>

#include <array>

#include "content/world/islands.hpp"
#include "game/boat/boat_controller.hpp"
#include "game/boat/boat_spawner.hpp"
#include "game/combat/enemies/enemy_base.hpp"
#include "game/combat/weapons/weapon_object_part.hpp"
#include "game/controls/dynamic_skill.hpp"
#include "game/player/player_character.hpp"

namespace isles::bench {
namespace {

constexpr int kEndlessHp = 1'000'000;
constexpr int kFullMastery = 20;
constexpr float kRingRadius = 4.5F;
constexpr float kStreamingSeconds = 2.0F;
constexpr int kFramesBetweenPresses = 12;
constexpr int kFinger = 0;
constexpr std::size_t kOrdinaryCamps = 2;
constexpr int kSloop = 1;
// Clear of the first island's shelf, which runs out to about 65 m: nearer in, the sloop sits
// aground.
constexpr Vec3 kOffshore{0.0F, 0.0F, 90.0F};
// Where a swimmer can reach the boarding point.
constexpr Vec3 kBesideTheBoat{0.0F, -0.9F, 5.0F};
constexpr std::array<const char*, kIslandCount> kIslandNames = {"starter", "jungle", "village"};

PlayerCharacter& ThePlayer(app::Harness& game) {
  return *game.world().FindFirst<PlayerCharacter>();
}

// Moves their homes to a ring round the camp, and sets them on a player whom they cannot kill.
void StageFight(app::Harness& game, const Island& island, const Camp& camp,
                const std::vector<EnemyBase*>& enemies) {
  const Vec3 centre = camp.centre->transform().position();
  game.PlacePlayer(centre + kUp);
  game.StepSeconds(kStreamingSeconds);

  PlayerCharacter& player = ThePlayer(game);
  player._sp_Defense = player._sp_Melee = kEndlessHp;
  player.UpdateCurrentValue();
  player.ChangeCurrentHP(&player, player.MaxHP());
  player.ChangeCurrentMana(player.MaxMana());
  player._sp_Melee = 1;
  // A save in the data folder leaves the fists sheathed.
  if (player.Entity_weaponHolding == nullptr) {
    app::Fingers(game).Tap("weapon_1");
    game.Step();
  }
  WeaponObjectPart& weapon = *player.Entity_weaponHolding;
  weapon.RewriteWeaponMasteryLevelExp(kFullMastery, 0);
  weapon.skillbtns->UpdateAllSkillUnlock();

  float angle = 0.0F;
  for (EnemyBase* enemy : enemies) {
    angle += 360.0F / static_cast<float>(enemies.size());
    Object& post = *enemy->object().parent()->parent();
    post.transform().SetPosition(centre + FromYaw(angle) * kForward * kRingRadius);
    enemy->transform().SetLocalPosition(Vec3(0.0F));
    post.SetParent(island.streamed);
    enemy->SetEnemyStat({.hp = kEndlessHp, .damage = 1});
    enemy->isJustDamaged = true;
  }
}

// Mostly the attack, and each skill as often as it has cooled down.
Scene::Script Brawl(app::Fingers& fingers) {
  std::vector<Vec2> buttons;
  for (const char* name : {"normal_attack", "normal_attack", "normal_attack", "skill_1",
                           "normal_attack", "normal_attack", "normal_attack", "skill_2"}) {
    buttons.push_back(fingers.Find(name).value().point);
  }
  return [&fingers, buttons](int frame) {
    const Vec2& button = buttons[frame / kFramesBetweenPresses % buttons.size()];
    if (frame % kFramesBetweenPresses == 0) fingers.Down(kFinger, button);
    if (frame % kFramesBetweenPresses == 2) fingers.Up(kFinger, button);
  };
}

// One ordinary camp of the island, whole, joined by the island's boss if it has one.
Scene Fight(int order, std::size_t camp_index) {
  const std::string name = fmt::format("{}_{}", kIslandNames.at(order), camp_index + 1);
  return {name, true, [order, camp_index](app::Harness& game, app::Fingers& fingers) {
            const Island& island = game.world().Get<Islands>().all.at(order);
            const Camp& camp = island.camps.at(camp_index);
            std::vector<EnemyBase*> enemies;
            island.streamed->ForEachInChildren<EnemyBase>([&](EnemyBase& enemy) {
              if (enemy.IsBoss || enemy.Entity_Unique_ID.starts_with(camp.enemy)) {
                enemies.push_back(&enemy);
              }
            });
            StageFight(game, island, camp, enemies);
            return Brawl(fingers);
          }};
}

// Every enemy of the game at once, round a player who fights back.
Scene::Script Crowd(app::Harness& game, app::Fingers& fingers) {
  const Island& island = game.world().Get<Islands>().all.front();
  StageFight(game, island, island.camps.front(), game.world().FindAll<EnemyBase>());
  return Brawl(fingers);
}

// Every enemy of the game at once, walking, thinking and striking round a player who stands still:
// the agents, their movers, trees and triggers, without the knockbacks of the player's skills.
Scene::Script Swarm(app::Harness& game, app::Fingers& /*fingers*/) {
  const Island& island = game.world().Get<Islands>().all.front();
  StageFight(game, island, island.camps.front(), game.world().FindAll<EnemyBase>());
  return [](int) {};
}

// Under way in the sloop, which leaves a wake, off the first island with the other two ahead.
Scene::Script AtSea(app::Harness& game, app::Fingers& fingers) {
  Object& mooring = game.world().AddRoot("bench mooring");
  mooring.transform().SetPosition(kOffshore);
  BoatSpawner& spawner = *game.world().FindFirst<BoatSpawner>();
  spawner.SpawnBoat(kSloop, mooring);
  const BoatController& boat = *spawner.boats.at(kSloop).boat;
  game.PlacePlayer(boat.transform().TransformPoint(kBesideTheBoat));
  game.Step();
  fingers.Tap("boat_in");
  fingers.Down(kFinger, fingers.Find("boat_move").value().point);
  return [](int) {};
}

}  // namespace

std::vector<Scene> AllScenes() {
  std::vector<Scene> scenes;
  for (int order = 0; order < kIslandCount; ++order) {
    // The last camp of an island with a boss is the boss's own, who joins every fight here.
    for (std::size_t camp = 0; camp < kOrdinaryCamps; ++camp) scenes.push_back(Fight(order, camp));
  }
  scenes.push_back({"sea", true, AtSea});
  scenes.push_back({"crowd", false, Crowd});
  scenes.push_back({"swarm", false, Swarm});
  return scenes;
}

}  // namespace isles::bench
