#include "scenes.hpp"

#include "content/world/islands.hpp"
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

// The island's first camp, with its boss if it has one.
Scene Fight(std::string name, int order) {
  return {std::move(name), true, [order](app::Harness& game, app::Fingers& fingers) {
            const Island& island = game.world().Get<Islands>().all.at(order);
            const Camp& camp = island.camps.front();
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

// Every enemy of the game at once.
Scene::Script Crowd(app::Harness& game, app::Fingers& fingers) {
  const Island& island = game.world().Get<Islands>().all.front();
  StageFight(game, island, island.camps.front(), game.world().FindAll<EnemyBase>());
  return Brawl(fingers);
}

// Off the first island, with the other two ahead.
Scene::Script AtSea(app::Harness& game, app::Fingers& fingers) {
  game.PlacePlayer({0.0F, 0.0F, 80.0F});
  fingers.SteerAlong(kForward);
  return [](int) {};
}

}  // namespace

std::vector<Scene> AllScenes() {
  return {Fight("starter_fight", 0),
          Fight("jungle_fight", 1),
          Fight("village_fight", 2),
          {"sea", true, AtSea},
          {"crowd", false, Crowd}};
}

}  // namespace isles::bench
