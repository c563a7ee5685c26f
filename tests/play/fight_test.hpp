#pragma once

#include "engine/animation/animator.hpp"
#include "game/combat/enemies/enemy_base.hpp"
#include "game/combat/skills/skill_base_object_part.hpp"
#include "game/combat/weapons/weapon_object_part.hpp"
#include "game/player/player_character.hpp"
#include "play/play_test.hpp"

namespace isles {

// The real game, with the player in the first camp, facing +z as the camera does.
class FightTest : public PlayTest {
 protected:
  static constexpr int kSturdy = 100'000;
  static constexpr int kMaster = 30;

  // Takes every enemy away, to be brought back by `Dummy`.
  void EnterArena(std::string_view settings = kNoAds);
  // An enemy that stands `offset` from the player and only takes what comes.
  EnemyBase& Dummy(const Vec3& offset, int hp = kSturdy);
  // Puts the weapon on the hotbar and draws it.
  WeaponObjectPart& Wield(std::string_view id, int mastery = kMaster);

  PlayerCharacter& player() { return *player_; }
  Vec3 PlayerPosition() { return player().transform().position(); }
  std::string Animation() { return player().animator->state()->name; }
  void Hurt(EntityBase& source, int damage) { player().ChangeCurrentHP(&source, -damage); }
  // Where a control is, to hold or drag it.
  Vec2 PointOf(std::string_view control) { return fingers().Find(control).value().point; }

 private:
  PlayerCharacter* player_ = nullptr;
  std::vector<EnemyBase*> bench_;
};

}  // namespace isles
