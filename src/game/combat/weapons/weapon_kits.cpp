/*
 * Builds the kits by value: `MeleeKit` and `FruitKit` set the type and the list of animator
 * states, and the functions below them add poses and a delay where a kind needs them. The order of
 * the states matters, since `WeaponBase::PlayAnimationForSkill` picks them by index. The skills
 * and the controller stay null here.
 */
#include "game/combat/weapons/weapon_kits.hpp"

#include <initializer_list>

#include "game/entity/entity_base.hpp"
#include "game/globals/global_anim_ids.hpp"

namespace isles {
namespace {

using Ids = GlobalAnimIDs;
using Combo = std::array<int, 4>;

constexpr Combo kPunches{Ids::GetAnimIDHandCombatAtk1, Ids::GetAnimIDHandCombatAtk2,
                         Ids::GetAnimIDHandCombatAtk3, Ids::GetAnimIDHandCombatAtk4};
constexpr Combo kCutlassSlashes{Ids::GetAnimIDSwordCutlassAtk1, Ids::GetAnimIDSwordCutlassAtk2,
                                Ids::GetAnimIDSwordCutlassAtk3, Ids::GetAnimIDSwordCutlassAtk4};
constexpr Combo kKatanaSlashes{Ids::GetAnimIDSwordDualKatanaAtk1, Ids::GetAnimIDSwordDualKatanaAtk2,
                               Ids::GetAnimIDSwordDualKatanaAtk3,
                               Ids::GetAnimIDSwordDualKatanaAtk4};
constexpr WeaponPose kInRightHand{&EntityBase::holdingRightHand, {0.01F, 0, 0}};
constexpr float kEnemyCrossfadeSeconds = 0.1F;

WeaponBase MeleeKit(WeaponType type, const Combo& combo, std::initializer_list<int> skill_states,
                    float crossfade_seconds) {
  WeaponBase kit;
  kit.weaponType = type;
  // The combo goes first, so the four attacks are states 0 to 3 and the skills start at 4.
  // `fading_states` is then 4, which keeps the skills from cross-fading.
  kit.animation_states.assign(combo.begin(), combo.end());
  kit.animation_states.insert(kit.animation_states.end(), skill_states);
  kit.fading_states = static_cast<int>(combo.size());
  kit.crossfade_seconds = crossfade_seconds;
  return kit;
}

WeaponBase FruitKit(std::initializer_list<int> states) {
  WeaponBase kit;
  kit.weaponType = WeaponType::Fruit;
  kit.animation_states = states;
  const WeaponPose in_left_hand{.anchor = &EntityBase::holdingLeftHand};
  // The drawn and the sheathed pose are the same, so the model stays in the left hand either way.
  // No state fades, as `fading_states` stays 0.
  kit.placement = {in_left_hand, in_left_hand};
  return kit;
}

}  // namespace

WeaponBase HandCombat_SO() {
  return MeleeKit(WeaponType::Hand, kPunches,
                  {Ids::GetAnimIDHandCombatSkill1, Ids::GetAnimIDHandCombatSkill2}, 0.05F);
}

WeaponBase SwordCutlass_SO() {
  WeaponBase kit =
      MeleeKit(WeaponType::Sword, kCutlassSlashes,
               {Ids::GetAnimIDSwordCutlassSkill1, Ids::GetAnimIDSwordCutlassSkill2}, 0.01F);
  kit.placement = {kInRightHand,
                   {&EntityBase::holdingRoot, {-0.023F, 0.04F, -0.035F}, {49, 90, 275}}};
  // A quarter of a second passes between drawing and the cutlass reaching the hand; sheathing has
  // no such wait.
  kit.hold_delay = 0.25F;
  return kit;
}

WeaponBase SwordDualKatana_SO() {
  WeaponBase kit =
      MeleeKit(WeaponType::Sword, kKatanaSlashes,
               {Ids::GetAnimIDSwordDualKatanaSkill1, Ids::GetAnimIDSwordDualKatanaSkill2}, 0.1F);
  kit.placement = {
      kInRightHand,
      {&EntityBase::holdingChest, {-0.0454F, -0.0303F, -0.0502F}, {-3.565F, 49.215F, 180}}};
  // Sheathed, both models hang on the chest; drawn, this second one goes to the left hand.
  kit.sub_placement = {
      {&EntityBase::holdingLeftHand, {-0.01F, 0, 0}, {180, 0, 180}},
      {&EntityBase::holdingChest, {-0.0449F, -0.0271F, 0.0515F}, {-0.477F, 131.529F, -3.533F}}};
  return kit;
}

WeaponBase FruitRocket_SO() {
  return FruitKit({Ids::GetAnimIRocket1, Ids::GetAnimIRocket2, Ids::GetAnimIRocket3_1,
                   Ids::GetAnimIRocket3_2, Ids::GetAnimIRocket3_3, Ids::GetAnimIRocket3_4});
}

WeaponBase FruitSpin_SO() {
  return FruitKit({Ids::GetAnimIDSpin1, Ids::GetAnimIDSpin2, Ids::GetAnimIDSpin3});
}

WeaponBase EnemyHandCombat() {
  return MeleeKit(WeaponType::Hand, kPunches, {}, kEnemyCrossfadeSeconds);
}

WeaponBase BossGrimbo() {
  // The skill state is at index 4 here, but at 5 in `SwordCutlass_SO`, where another skill state
  // precedes it.
  return MeleeKit(WeaponType::Sword, kCutlassSlashes, {Ids::GetAnimIDSwordCutlassSkill2},
                  kEnemyCrossfadeSeconds);
}

WeaponBase BossKingGorilla() {
  return MeleeKit(WeaponType::Hand, kPunches, {Ids::GetAnimIDKingGorilla1}, kEnemyCrossfadeSeconds);
}

}  // namespace isles
