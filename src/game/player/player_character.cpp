/*
 * Runs the player's side of combat, rewards, levels, stat points, water and death. Combat state is
 * shared through the hub: entering combat starts its clock and cancels the two delayed interface
 * routines, and leaving it schedules them again. A kill pays experience and gold and informs the
 * quest tracker. Death starts a routine on the hub that places the player at a spawn point,
 * revives it and takes it out of the water.
 */
#include "game/player/player_character.hpp"

#include <algorithm>
#include <array>

#include "engine/particles/particle_system.hpp"
#include "game/camera/camera_depth_capture.hpp"
#include "game/camera/select_and_lock_target.hpp"
#include "game/combat/weapons/weapon_slot_ui.hpp"
#include "game/globals/global_variables.hpp"
#include "game/hub/game_manager.hpp"
#include "game/hud/size_tab_collapse_button.hpp"
#include "game/hud/ui_stat_screen.hpp"
#include "game/locomotion/basic_behaviour.hpp"
#include "game/player/player_exp_manager.hpp"
#include "game/player/player_gold_manager.hpp"
#include "game/quests/quest_tracker.hpp"
#include "game/tutorial/tutorial_manager.hpp"

namespace isles {
namespace {

// From the end of a combat.
constexpr float kExpandTabSeconds = 2.0F;
constexpr float kHideEnemyBarsSeconds = 5.0F;
constexpr float kReviveSeconds = 1.0F;
constexpr std::array kRatingLevels{5, 10, 15, 25, 35, 45};

DontDestroyGameManager& Hub() { return *DontDestroyGameManager::instance; }

}  // namespace

// A blow never takes the controls away.
bool PlayerCharacter::MayFlinch() const {
  // A stunt lets the player flinch even while moving, airborne or in water, but nothing does while
  // `Entity_SBOP_Playing` is set.
  const bool standing = basicBehavior->isGrounded && !basicBehavior->IsMoving() && !InWater;
  return Entity_SBOP_Playing == nullptr && (standing || IsStunt);
}

void PlayerCharacter::SelfInCombat() {
  DontDestroyGameManager& hub = Hub();
  // Raised on each call, also in mid-combat, and before `PlusPlayerCombatID`, so a new combat is
  // reported with the id as it stood on entry.
  combat_start_event->Raise({.level = _levelCurrent, .combat_id = hub.player_combat_id});
  if (!hub.is_player_in_combat) {
    hub.is_player_in_combat = true;
    hub.PlusPlayerCombatID();
    // The previous clock is stopped first, so that two never count at once.
    hub.count_combat_routine.Stop();
    hub.count_combat_routine = hub.StartRoutine(hub.CountCombatTime());
  }
  // Fighting again cancels what the last combat's end had scheduled. A combat resumed after 3
  // seconds finds the tab already expanded, but the enemies' bars stay, as their 5 seconds are not
  // over.
  wait_maximum_routine_.Stop();
  delay_disableHPBar_.Stop();
  EntityBase::SelfInCombat();
  sizeTabCollapseButton->Minimize();
}

void PlayerCharacter::SelfOutCombat() {
  Hub().is_player_in_combat = false;
  EntityBase::SelfOutCombat();
  // A repeated call leaves a running delay alone, so the time counts from the first call and is
  // not stretched.
  if (!wait_maximum_routine_.running()) wait_maximum_routine_ = StartRoutine(WaitMaximum());
  if (!delay_disableHPBar_.running()) delay_disableHPBar_ = StartRoutine(DelayDisableHPBar());
}

Routine PlayerCharacter::WaitMaximum() {
  co_await Seconds(kExpandTabSeconds);
  sizeTabCollapseButton->Maximum();
}

Routine PlayerCharacter::DelayDisableHPBar() {
  co_await Seconds(kHideEnemyBarsSeconds);
  for (EntityBase* entity : virtual_cameras->heathbarActivedList) entity->HideHealthBar();
  // Emptied after the loop, so that the next combat's end does not hide these entities again.
  virtual_cameras->heathbarActivedList.clear();
}

void PlayerCharacter::EntityKilled(EntityBase& victim) {
  const EntityBase* soft_target = virtual_cameras->soft_targeted_entity;
  // The soft lock is released only if it was on the victim; a lock on another entity stays.
  if (soft_target == &victim) virtual_cameras->SoftUnlockTarget();
  playerExpManager->AddExpToPlayer(
      GlobalVariables::CalculateEXPReceive(victim.entityExpMin, victim.entityExpMax));
  playerGoldManager->AddPlayerGold(
      GlobalVariables::CalculateGoldReceive(victim.entityGoldMin, victim.entityGoldMax),
      GoldChangeReason::kill_enemy);
  questTracker->EntityKill(victim.Entity_Name);
}

void PlayerCharacter::EntityLevelUp() {
  EntityBase::EntityLevelUp();
  level_up_particle->Play();
  level_up_event->Raise({.level = _levelCurrent});
  tutorialManager->LevelUp_stateOne_start();
  // Only the exact levels in the list qualify: 15 opens the tab and 16 does not. A player who has
  // rated is not asked again.
  if (!Hub().isRated && std::ranges::count(kRatingLevels, _levelCurrent) > 0) {
    Hub().isCanShowPopupInter = false;
    rating_tab->SetActive(true);
  }
}

void PlayerCharacter::PlayerLogStatBuildEvent() {
  event_stat_build->Raise({.level = _levelCurrent,
                           .melee = _sp_Melee,
                           .defense = _sp_Defense,
                           .sword = _sp_Sword,
                           .zarn_fruit = _sp_Fruit});
}

void PlayerCharacter::ResetStatPress(bool isUseGold) {
  if (isUseGold) {
    // The price goes in as a negative amount. With 999 gold the sum is -1, so the press ends here
    // with nothing paid or reset; with 1000 it is 0 and passes.
    if (!playerGoldManager->ComparePlayerGold(-kStatResetPrice)) return;
    playerGoldManager->AddPlayerGold(-kStatResetPrice, GoldChangeReason::reset_stat);
  }
  ResetStat();
}

void PlayerCharacter::ResetStat() {
  _sp_Melee = _sp_Defense = _sp_Sword = _sp_Gun = _sp_Fruit = 1;
  // Level 1 has earned nothing, hence the minus one: level 5 gives back four times
  // `StatPointPerLevel`. The stats themselves restart at 1, not 0.
  _statPointAvailable = (_levelCurrent - 1) * StatPointPerLevel;
  ui_statScreen->RedrawAllOnStart();
  event_reset->Raise({.level = _levelCurrent});
}

void PlayerCharacter::ShowHideSkillUI(bool visible) { SkillUIObject->SetActive(visible); }

void PlayerCharacter::ShowHideWeaponUI(bool visible) { WeaponUIObject->SetActive(visible); }

void PlayerCharacter::EntityInWater() {
  // The check keeps the body from being added twice when this is called again in the water.
  if (!depthCapture->Contains(*player_body)) depthCapture->Add(*player_body);
}

void PlayerCharacter::EntityOutWater() {
  if (depthCapture->Contains(*player_body)) depthCapture->Remove(*player_body);
}

void PlayerCharacter::PlayerStopWater() {
  basicBehavior->isGrounded = true;
  LeaveWater();
}

void PlayerCharacter::EntityDeath(EntityBase* source) {
  EntityBase::EntityDeath(source);
  // Dying again while a revival is pending must not start a second one.
  if (wait_respawn_.running()) return;
  if (weaponSlotUIManager->selectedSlotNow != nullptr) {
    weaponSlotUIManager->ClearSelection();
    // Sheathing swapped the controller, and the fall went with it.
    PlayDeathAnimation();
  }
  // A hidden player runs no routines, so the hub counts for it.
  wait_respawn_ = Hub().StartRoutine(DelayRespawnPlayer());
}

Routine PlayerCharacter::DelayRespawnPlayer() {
  co_await Seconds(kReviveSeconds);
  // The position is still where the player died, and it decides the island. The move comes before
  // the revival, so the player does not come back to life on the spot.
  LoadSpawnPoint(transform().position());
  RespawnEntity();
  PlayerStopWater();
}

}  // namespace isles
