#pragma once

#include <limits>

#include "engine/core/math.hpp"
#include "game/globals/layers.hpp"

namespace isles {

class EntityBase;
class Object;

// Between which points a look goes, and what it passes through.
struct SightLine {
  // In the looker's own space, and in the target's.
  Vec3 positionOffset{0.0F};
  Vec3 targetOffset{0.0F};
  LayerMask ignoreLayerMask = MaskOf(layers::kIgnoreRaycast);
};

struct Sight {
  SightLine line;
  float fieldOfViewAngle = 90.0F;
  // Over the ground.
  float viewDistance = 1000.0F;
};

// Who was seen, if anybody, and how many degrees off straight ahead.
struct Sighting {
  EntityBase* entity = nullptr;
  float angle = std::numeric_limits<float>::infinity();

  // The first of equals stays.
  void KeepBest(const Sighting& other) {
    if (other.entity != nullptr && other.angle < angle) *this = other;
  }
};

// Tests of what one object can see.
struct EntitySightUtility {
  // Sees a target that is strictly inside the view, with nothing else in the way.
  static Sighting WithinSight(const Object& looker, const Sight& sight, EntityBase* targetObject);
  // The best of the entities of up to `max_colliders` colliders on those layers.
  static Sighting WithinSight(const Object& looker, const Sight& sight, LayerMask objectLayerMask,
                              int max_colliders);
  // The first solid thing on the way to the target, which may be the target, or null.
  static Object* LineOfSight(const Object& looker, const SightLine& line,
                             const EntityBase& targetObject);
  // Whether `hit` is the target, a part of it, or something that it is a part of.
  static bool IsOfTarget(const Object& hit, const EntityBase& targetObject);
};

}  // namespace isles
