/*
 * Keeps the angle between the two ground lines current each frame while both an enemy and a group
 * are set.
 */
#include "game/camera/camera_rotation_zone.hpp"

namespace isles {

void CameraRotationZone::OnFrame() {
  if (enemy != nullptr && combat_dual_group != nullptr) InstantUpdateAngleBetween(*enemy);
}

// Also makes `new_enemy` the one that later frames measure. `combat_dual_group` must be set before
// the call, as its position is read here.
void CameraRotationZone::InstantUpdateAngleBetween(Object& new_enemy) {
  enemy = &new_enemy;
  angleBetweenLines_ = GetAngleBetweenManually(
      player->transform().position(), enemy->transform().position(),
      main_camera->transform().position(), combat_dual_group->transform().position());
}

float CameraRotationZone::GetAngleBetweenManually(const Vec3& player_position,
                                                  const Vec3& enemy_position,
                                                  const Vec3& camera_position,
                                                  const Vec3& group_position) {
  return AngleBetween(Flat(enemy_position - player_position),
                      Flat(camera_position - group_position));
}

}  // namespace isles
