#pragma once

#include <vector>

#include "engine/physics/listeners.hpp"
#include "engine/scene/world.hpp"

namespace isles {

class SphereCollider;
class SubSkillObject;

class ISubSkillHit {
 public:
  virtual void SubSkillHitCallback(SubSkillObject& sub_object, Collider& other) = 0;

 protected:
  ~ISubSkillHit() = default;
};

// One of the several projectiles of a skill. It passes on whatever enters its trigger.
class SubSkillObject final : public Component, public TriggerListener {
 public:
  SphereCollider* selfCollider = nullptr;
  ISubSkillHit* skill = nullptr;
  int index = 0;

  void SetColliderRadius(float radius);

 private:
  void OnTriggerEnter(Collider& other) override;
};

// Lends such objects out. One is free while it is inactive, and the pool grows when none is.
class SubSkillObjectPool final : public Component {
 public:
  Prefab<SubSkillObject> object_template;
  int poolSize = 10;

  SubSkillObject& GetPooledObject();
  std::vector<SubSkillObject*> GetObjectFree(int number, ISubSkillHit& skill);

 private:
  void OnStart() override;
  SubSkillObject& Grow();

  std::vector<SubSkillObject*> subskillobjectPool_;
};

}  // namespace isles
