#pragma once

#include "engine/physics/listeners.hpp"
#include "engine/scene/component.hpp"

namespace isles {

class Animator;
class ChestPopup;
class ParticleSystem;
class PlayerGoldManager;

// Opens for a player who walks up to it and offers gold for a rewarded video. Once that is taken it
// vanishes, and comes back after a while.
class GoldChest final : public Component, public TriggerListener {
 public:
  Animator* chest_animator = nullptr;
  // Not below the chest's object, so that the smoke outlasts it.
  ParticleSystem* smokeParticle = nullptr;
  Ref<ChestPopup> chest_popup;

  void HideChest();
  void SpawnChest();

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void OnDisable() override;
  Routine DelayHideChest();
  Routine RespawnChestCD();

  bool taken_ = false;
};

// The one offer that all chests share: a panel in the world, above the chest it belongs to now.
class ChestPopup final : public Component {
 public:
  static constexpr int kReward = 1000;

  PlayerGoldManager* playerGoldManager = nullptr;
  Ref<GoldChest> currentGoldChest;

  void TurnOn(const Vec3& spawn_pos);
  void TurnOff() { object().SetActive(false); }
  void YesPress();

 private:
  void OnLateFrame() override;
};

}  // namespace isles
