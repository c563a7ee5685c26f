#pragma once

#include <vector>

#include "engine/physics/listeners.hpp"
#include "engine/scene/component.hpp"

namespace isles {

class EntityBase;
class SkillBaseObjectPart;

// Sits beside a skill part's trigger and reports the entities that it touches, other than the
// owner: each once for each time that the trigger is switched on, unless the skill hits
// continuously, when leaving is reported too and entering again counts again.
class HitboxCollider final : public Component, public TriggerListener {
 public:
  SkillBaseObjectPart* skill = nullptr;

  void ForgetHits() { colliding_entities_.clear(); }

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnDisable() override { ForgetHits(); }

  std::vector<const EntityBase*> colliding_entities_;
};

}  // namespace isles
