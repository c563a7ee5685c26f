#pragma once

#include "engine/scene/component.hpp"

namespace isles {

class BasicBehaviour;

inline constexpr int kMoveBehaviourCode = 1;
inline constexpr int kUseSkillBehaviourCode = 2;

// One way of moving. The `BasicBehaviour` on the same object runs one at a time.
class GenericBehaviour : public Component {
 public:
  int behaviourCode = 0;
  // Found at creation.
  BasicBehaviour* behaviourManager = nullptr;

  // Each physics step and late in each frame, while it is the one that runs.
  virtual void LocalFixedUpdate() {}
  virtual void LocalLateUpdate() {}
  // Another behaviour takes over from this one.
  virtual void OnOverride() {}

  void AddToBehaviorList();
  void RegisterBehaviour();
  void AddToOverrideList();

 protected:
  void OnCreate() override;
};

}  // namespace isles
