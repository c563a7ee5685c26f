/*
 * Decides whether one object sees another by distance, angle and a line cast, in that order, so
 * the cast is made only for targets inside the view. The overload for layers collects colliders
 * around the eye, passes each one's entity to the single test and keeps the one nearest to
 * straight ahead.
 */
#include "game/combat/ai/entity_sight_utility.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
#include "game/entity/entity_base.hpp"

namespace isles {

Sighting EntitySightUtility::WithinSight(const Object& looker, const Sight& sight,
                                         EntityBase* targetObject) {
  // The angle of 0 cannot win in `KeepBest`, which passes over a sighting without an entity.
  if (targetObject == nullptr) return {.angle = 0.0F};
  const Vec3 direction = targetObject->transform().TransformPoint(sight.line.targetOffset) -
                         looker.transform().TransformPoint(sight.line.positionOffset);
  const float angle = AngleBetween(direction, looker.transform().forward());
  // Distance ignores height, but the angle does not; a view of 90 degrees admits angles below 45.
  if (glm::length(Flat(direction)) >= sight.viewDistance || angle >= sight.fieldOfViewAngle / 2) {
    return {.angle = angle};
  }
  const Object& target = targetObject->object();
  const Object* hit = LineOfSight(looker, sight.line, *targetObject);
  // A line that hits nothing proves sight only for an active target whose own object has no
  // collider to be hit.
  const bool seen = hit != nullptr ? IsOfTarget(*hit, *targetObject)
                                   : target.active() && target.Find<Collider>() == nullptr;
  return {seen ? targetObject : nullptr, angle};
}

Sighting EntitySightUtility::WithinSight(const Object& looker, const Sight& sight,
                                         LayerMask objectLayerMask, int max_colliders) {
  const Vec3 eye = looker.transform().TransformPoint(sight.line.positionOffset);
  Sighting best;
  for (const Collider* collider :
       looker.world().Get<Physics>().OverlapSphere(eye, sight.viewDistance, {objectLayerMask})) {
    if (max_colliders-- <= 0) break;
    best.KeepBest(WithinSight(looker, sight, collider->object().Find<EntityBase>()));
  }
  return best;
}

Object* EntitySightUtility::LineOfSight(const Object& looker, const SightLine& line,
                                        const EntityBase& targetObject) {
  // The mask is inverted, because it lists what to pass through while the cast wants what to hit.
  const std::optional<Hit> hit = looker.world().Get<Physics>().Linecast(
      looker.transform().TransformPoint(line.positionOffset),
      targetObject.transform().TransformPoint(line.targetOffset), {~line.ignoreLayerMask});
  return hit ? &hit->collider->object() : nullptr;
}

bool EntitySightUtility::IsOfTarget(const Object& hit, const EntityBase& targetObject) {
  return hit.IsWithin(targetObject.object()) || targetObject.object().IsWithin(hit);
}

}  // namespace isles
