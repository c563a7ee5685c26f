/*
 * Sets the scene for fights: `EnterArena` starts the game, hides the active enemies and keeps them
 * on a bench, from which `Dummy` later takes them one by one. `EnterArena` must run first, since
 * it also sets the player that the other methods use.
 */
#include "play/fight_test.hpp"

#include "engine/behaviour/behaviour_tree.hpp"
#include "game/combat/weapons/player_weapon_bag.hpp"
#include "game/combat/weapons/weapon_slot_ui.hpp"
#include "game/world/all_locations.hpp"

namespace isles {

void FightTest::EnterArena(std::string_view settings) {
  StartGame(settings);
  player_ = &The<PlayerCharacter>();
  for (EnemyBase* enemy : world().FindAll<EnemyBase>()) {
    if (!enemy->object().active()) continue;
    enemy->object().SetActive(false);
    // Inserting at the front while `Dummy` takes from the back hands the enemies out in the order
    // they were found.
    bench_.insert(bench_.begin(), enemy);
  }
  game().PlacePlayer(The<AllLocations>().pirate_starter_1->position() + Vec3(0.0F, 0.5F, -4.0F));
  game().StepSeconds(1.0F);
}

// Takes one enemy off the bench for good, so a test can't ask for more than were active at the
// start. `offset` must not be zero, because the enemy is turned to face back along it.
EnemyBase& FightTest::Dummy(const Vec3& offset, int hp) {
  EnemyBase& enemy = *bench_.back();
  bench_.pop_back();
  enemy.transform().SetPosition(PlayerPosition() + offset);
  enemy.transform().SetRotation(LookRotation(-offset));
  enemy.object().SetActive(true);
  enemy.object().Get<bt::BehaviourTree>().Disable();
  enemy.SetEnemyStat(
      {.hp = hp, .damage = 5, .exp_min = 30, .exp_max = 30, .gold_min = 7, .gold_max = 7});
  game().Step(2);
  return enemy;
}

WeaponObjectPart& FightTest::Wield(std::string_view id, int mastery) {
  WeaponObjectPart& weapon = *player().playerWeaponBag->GetWeaponObjectPart(id);
  weapon.RewriteWeaponMasteryLevelExp(mastery, 0);
  for (WeaponSlotUI* slot : world().FindAll<WeaponSlotUI>()) slot->CanEquipWeapon(weapon);
  // Slot indices count from 0 and control names from 1, so index 0 presses "weapon_1".
  Press("weapon_" + std::to_string(weapon.weaponBase->WeaponSlotIndex() + 1));
  EXPECT_EQ(player().Entity_weaponHolding, &weapon);
  return weapon;
}

}  // namespace isles
