#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace isles {

// The hand that keeps moving to a control and pressing it, on real time. Its rectangle is anchored
// at its parent's centre.
class HandPointController final : public Component {
 public:
  // Of one pass, to the control or away from it.
  float duration = 0.7F;
  // Its two pictures.
  Object* normal = nullptr;
  Object* clicked = nullptr;

  // It sets out `distance` from the middle of `parent`, along `angle` in degrees. With `isFlip` it
  // slows down toward the control and presses there; without, it speeds up and presses at the far
  // end. `isRight` mirrors it.
  void StartPoint(Object& parent, float angle, float distance, bool isFlip, bool isRight);
  void EndPoint();

 private:
  void ShowPressing(bool pressing) const;
  void EndPass();
  Routine SwitchStage();

  Tween tween_;
  bool presses_after_this_pass_ = true;
};

}  // namespace isles
