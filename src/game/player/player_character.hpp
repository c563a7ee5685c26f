#pragma once

#include "game/analytics/event_data.hpp"
#include "game/entity/entity_base.hpp"

namespace isles {

class AllLocations;
class BGMusicManager;
class CameraDepthCapture;
class DontDestroyPlayerWeaponBag;
class GemShopManager;
class ItemAccessoryValueAffect;
class JoystickBase;
class MountableEntity;
class ParticleSystem;
class PlayerExpManager;
class PlayerGoldManager;
class PlayerHitSoundPlayer;
class PlayerItemBagManager;
class PlayerLandTypeDetector;
class PlayerSoundPlayer;
class QuestTracker;
class SelectAndLockTarget;
class SizeTabCollapseButton;
class SkillBase;
class SubSkillObjectPool;
class TutorialManager;
class UI_StatScreen;
class WeaponSlotUIManager;
struct AnimatorController;
struct PlayerData;

// The player's entity. It applies the saved record when it starts, keeps the hub's combat clock
// and the analytics informed, collects the rewards of its kills, and a second after dying is
// revived at the nearest island that it has reached.
class PlayerCharacter final : public EntityBase {
 public:
  static constexpr int kStatResetPrice = 1000;

  PlayerCharacter() { IsPlayer = true; }

  // Progress.
  PlayerExpManager* playerExpManager = nullptr;
  PlayerGoldManager* playerGoldManager = nullptr;
  QuestTracker* questTracker = nullptr;
  TutorialManager* tutorialManager = nullptr;
  AllLocations* spawn_locats = nullptr;

  // Belongings.
  PlayerItemBagManager* playerItemBagManager = nullptr;
  DontDestroyPlayerWeaponBag* playerWeaponBag = nullptr;
  WeaponSlotUIManager* weaponSlotUIManager = nullptr;
  ItemAccessoryValueAffect* accessory_inventory = nullptr;
  const SkillBase* dash_skill = nullptr;
  SubSkillObjectPool* sub_skill_pool = nullptr;

  // Interface.
  DynamicSkill* dash_dynamic_skill = nullptr;
  JoystickBase* dash_joystick = nullptr;
  Object* SkillUIObject = nullptr;
  Object* WeaponUIObject = nullptr;
  Object* rating_tab = nullptr;
  UI_StatScreen* ui_statScreen = nullptr;
  SizeTabCollapseButton* sizeTabCollapseButton = nullptr;
  GemShopManager* gemShopManager = nullptr;

  // Looks and sounds.
  SelectAndLockTarget* virtual_cameras = nullptr;
  CameraDepthCapture* depthCapture = nullptr;
  Object* player_body = nullptr;
  // Worn aboard a boat.
  const AnimatorController* idle_controller = nullptr;
  ParticleSystem* spawn_particle = nullptr;
  ParticleSystem* level_up_particle = nullptr;
  BGMusicManager* bgm = nullptr;
  PlayerLandTypeDetector* currentPlayerLandType = nullptr;
  PlayerSoundPlayer* player_sound_player = nullptr;
  PlayerHitSoundPlayer* player_hit_sound_player = nullptr;

  EventDataCombatStartGameEvent* combat_start_event = nullptr;
  EventDataLevelUpGameEvent* level_up_event = nullptr;
  EventDataStatsBuildGameEvent* event_stat_build = nullptr;
  EventDataStatsResetGameEvent* event_reset = nullptr;

  // The boat that the player is aboard.
  MountableEntity* mouting_entity = nullptr;
  bool isDashing = false;

  bool IsDeathObject() const override { return false; }
  void EntityInWater() override;
  void EntityOutWater() override;
  void EntityDeath(EntityBase* source) override;

  void LoadPlayerData();
  // True from then on: only now is the live state worth saving.
  bool record_applied() const { return record_applied_; }

  // The island, 0 to 2, whose spawn point is nearest. It also starts that island's music.
  int GetSpawnPointOrder(const Vec3& player_pos);
  // To that island's spawn point, or to the first island's while that one is locked.
  void SetPlayerLocationToIsland(int island_order);
  void SpawnIfUnlocked(int order, const Vec3& pos);
  void LoadSpawnPoint(const Vec3& last_pos);
  // Holds the mover back for five frames.
  void FreezeMoveController();
  void PlayerStopWater();

  void ShowHideSkillUI(bool visible);
  void ShowHideWeaponUI(bool visible);

  // Does nothing when it is to be paid for and cannot be.
  void ResetStatPress(bool isUseGold);
  // Gives back every point that the levels have earned.
  void ResetStat();

 private:
  void EntityStart() override;
  void EntityStartDone() override;
  bool MayFlinch() const override;
  void SelfInCombat() override;
  void SelfOutCombat() override;
  void EntityLevelUp() override;
  void PlayerLogStatBuildEvent() override;
  void EntityKilled(EntityBase& victim) override;

  void ApplyIslands(const PlayerData& record);
  void ApplyWeaponMastery(const PlayerData& record);
  Routine WaitMaximum();
  Routine DelayDisableHPBar();
  Routine DelayRespawnPlayer();

  bool record_applied_ = false;
  RoutineHandle wait_maximum_routine_;
  RoutineHandle delay_disableHPBar_;
  RoutineHandle wait_respawn_;
};

}  // namespace isles
