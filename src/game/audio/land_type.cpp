/*
 * Updates the surface only when the mover hits a new object, since hits can repeat.
 */
#include "game/audio/land_type.hpp"

#include "engine/physics/collider.hpp"
#include "game/globals/global_variables.hpp"

namespace isles {

void PlayerLandTypeDetector::OnMoverHit(const Hit& hit) {
  Object& touched = hit.collider->object();
  if (&touched == lastObject_) return;
  // Stored before the tag check, so ground touched again after a wall is read anew.
  lastObject_ = &touched;
  if (touched.tag != GlobalVariables::Tag_Ground) return;
  const auto* land = touched.Find<GetLandType>();
  selfLandType = land != nullptr ? land->landType : LandType::None;
}

}  // namespace isles
