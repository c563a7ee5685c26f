#pragma once

#include "engine/scene/component.hpp"

namespace isles {

// Measures, on the ground plane, the angle between the line from the player to the hard target and
// the line from their group to the camera. At 180 the camera looks past the player at the enemy; a
// small angle means that it has come round to the enemy's side.
class CameraRotationZone final : public Component {
 public:
  Object* main_camera = nullptr;
  Object* player = nullptr;
  // Null without a hard lock; the angle then stays as it was.
  Object* combat_dual_group = nullptr;
  Object* enemy = nullptr;

  float angleBetweenLines() const { return angleBetweenLines_; }
  void InstantUpdateAngleBetween(Object& new_enemy);
  static float GetAngleBetweenManually(const Vec3& player_position, const Vec3& enemy_position,
                                       const Vec3& camera_position, const Vec3& group_position);

 private:
  void OnFrame() override;

  float angleBetweenLines_ = 0.0F;
};

}  // namespace isles
