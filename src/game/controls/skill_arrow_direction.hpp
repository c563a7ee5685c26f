#pragma once

#include "engine/scene/component.hpp"

namespace isles {

// The aim arrow at the player's feet: a flat picture that points along its own x axis. It is shown
// and hidden by its object.
class SkillArrowDirection final : public Component {
 public:
  // Along a direction in the world.
  void ChangeRotation(const Vec3& direction);
  // The way the player faces.
  void ForwardRotation();
};

}  // namespace isles
