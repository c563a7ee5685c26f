#pragma once

#include "engine/physics/collider.hpp"

namespace isles {

// The upright capsule that a character walks in. It moves only when told to, with no gravity of its
// own, and is stopped by the solid colliders on the layers that its layer meets. Setting its
// transform teleports it.
class CharacterMover final : public CapsuleCollider {
 public:
  // With its object's origin between its feet.
  explicit CharacterMover(float radius = 0.35F, float height = 1.8F)
      : CapsuleCollider(radius, height, kUp * (height * 0.5F)) {}

  // The steepest ground that it climbs or stands on, in degrees, and the highest step.
  float slope_limit = 50.0F;
  float step_offset = 0.4F;

  // Moves at once: out of whatever it overlaps, then along `motion`, sliding past what is in the
  // way. While pressed down it follows ground that falls away under it. Each `MoverListener` on
  // its object hears what it touched. Disabled or inactive, it ignores the call.
  void Move(const Vec3& motion);
  // Whether the last move ended on something that it can stand on.
  bool is_grounded() const { return grounded_; }
  // Whether the last move, pressing down, was held up between faces too steep to stand on.
  bool is_wedged() const { return wedged_; }

  Shape WorldShape() const override;

 private:
  bool grounded_ = false;
  bool wedged_ = false;
};

}  // namespace isles
