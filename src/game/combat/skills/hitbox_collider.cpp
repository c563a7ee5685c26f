/*
 * Turns trigger contacts into OnCollisionSkill calls on the entity touched. colliding_entities_
 * remembers who was reported, so that a second enter is dropped until an exit or a switch-off
 * forgets them.
 */
#include "game/combat/skills/hitbox_collider.hpp"

#include <algorithm>

#include "engine/physics/collider.hpp"
#include "game/combat/skills/skill_base_object_part.hpp"
#include "game/entity/entity_base.hpp"

namespace isles {

void HitboxCollider::OnTriggerEnter(Collider& other) {
  auto* target = other.object().Find<EntityBase>();
  const EntityBase& owner = skill->owner();
  if (target == nullptr || target == &owner) return;
  if (std::ranges::count(colliding_entities_, target) > 0) return;
  colliding_entities_.push_back(target);
  const bool left = skill->current_damage_side == DamageSide::Left;
  // Any side but Left, None included, measures from the right hand.
  const Vec3 hand = (left ? owner.left_hand_pos : owner.right_hand_pos)->transform().position();
  target->OnCollisionSkill(*skill, other.ClosestPointOnBounds(hand), true);
}

void HitboxCollider::OnTriggerExit(Collider& other) {
  if (!skill->skill().isHitContinuous) return;
  auto* target = other.object().Find<EntityBase>();
  // Enter never stores null, so an object without an entity erases nothing and gets no call.
  if (std::erase(colliding_entities_, target) > 0) target->OnCollisionSkill(*skill, {}, false);
}

}  // namespace isles
