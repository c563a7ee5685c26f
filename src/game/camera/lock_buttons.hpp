#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/pointer.hpp"

namespace isles {

class NearPlayerAttack;
class SelectAndLockTarget;

// The lock button: a press ends the hard lock, or sets it on the best enemy about.
class LookForwardCameraButton final : public Component, public ui::PointerHandler {
 public:
  SelectAndLockTarget* selectAndLockTarget = nullptr;
  NearPlayerAttack* nearPlayerAttack = nullptr;

  void OnPointerDown(const ui::PointerEvent& event) override;
};

// Beside the attack stick. Under a hard lock, a tap brings a camera that has drifted round to the
// enemy's side back behind the player.
class AttackEnemyButtonClick final : public Component,
                                     public ui::PointerHandler,
                                     public ui::DragHandler {
 public:
  SelectAndLockTarget* selectAndLockTarget = nullptr;

  void OnPointerDown(const ui::PointerEvent& /*event*/) override { is_tap_ = true; }
  void OnDrag(const ui::PointerEvent& /*event*/) override { is_tap_ = false; }
  void OnPointerUp(const ui::PointerEvent& event) override;

 private:
  bool is_tap_ = false;
};

}  // namespace isles
