/*
 * Lends projectiles to skills and reports their hits: GetObjectFree ties each one to the skill
 * that borrows it, and whatever enters its trigger is passed to that skill until the object is
 * lent again.
 */
#include "game/combat/effects/sub_skill_pool.hpp"

#include "engine/physics/collider.hpp"

namespace isles {

void SubSkillObject::SetColliderRadius(float radius) { selfCollider->SetRadius(radius); }

void SubSkillObject::OnTriggerEnter(Collider& other) {
  if (skill != nullptr) skill->SubSkillHitCallback(*this, other);
}

void SubSkillObjectPool::OnStart() {
  for (int i = 0; i < poolSize; ++i) Grow().object().SetActive(false);
}

SubSkillObject& SubSkillObjectPool::Grow() {
  return *subskillobjectPool_.emplace_back(&world().Instantiate(object_template, object()));
}

SubSkillObject& SubSkillObjectPool::GetPooledObject() {
  for (SubSkillObject* pooled : subskillobjectPool_) {
    if (pooled->object().active()) continue;
    // Activated at once, so that the next search, even within the same GetObjectFree call, does
    // not pick it again.
    pooled->object().SetActive(true);
    return *pooled;
  }
  return Grow();
}

std::vector<SubSkillObject*> SubSkillObjectPool::GetObjectFree(int number, ISubSkillHit& skill) {
  std::vector<SubSkillObject*> taken;
  for (int i = 0; i < number; ++i) {
    SubSkillObject& sub_object = *taken.emplace_back(&GetPooledObject());
    sub_object.skill = &skill;
    // Clears what the last borrower may have left.
    sub_object.index = 0;
  }
  return taken;
}

}  // namespace isles
