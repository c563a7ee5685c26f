#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace isles::tavrin {

class UIAnimation;

enum class UIAnimationStateType { Show, Hide, On, Off, Normal, Pressed, Disabled };
// Whether an animation starts from wherever its target is, or from its own begin value.
enum class UIAnimationValueType { CurrentValue, CustomValue };

// A screen or control that has states. Entering one plays all of its enabled animations for that
// state together.
class UIAnimationController : public Component {
 public:
  // Cuts off the state that is playing, and ends when this one has finished or is cut off in turn;
  // `finished`, if given, then tells which.
  Routine StateRoutine(UIAnimationStateType state, bool* finished = nullptr);
  void StateImmediately(UIAnimationStateType state);
  // The state that was last played.
  UIAnimationStateType state() const { return state_; }
  // How many states have begun to play, and the number of the last that played to its end.
  int plays() const { return plays_; }
  int finished_play() const { return finished_play_; }

  void RegisterAnimation(UIAnimation& anim);
  void UnregisterAnimation(UIAnimation& anim);

 protected:
  void Play(UIAnimationStateType state) { StartRoutine(StateRoutine(state)); }

 private:
  std::vector<UIAnimation*> animations_;
  TweenGroup seq_;
  UIAnimationStateType state_ = UIAnimationStateType::Normal;
  int plays_ = 0;
  int finished_play_ = 0;
};

// What one object does when `controller` enters a state.
class UIAnimation : public Component {
 public:
  Ref<UIAnimationController> controller;
  UIAnimationStateType stateType = UIAnimationStateType::Show;
  float delay = 0.0F;
  Ease ease = Ease::kLinear;

  virtual Tween GetTween() = 0;
  // Jumps to the end value.
  virtual void PlayImmediately() = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// An animation of one value of its own object.
template <typename T>
class UIValueAnimation : public UIAnimation {
 public:
  UIAnimationValueType beginValueType = UIAnimationValueType::CurrentValue;
  T beginValue;
  T endValue;
  float duration = 0.3F;

  Tween GetTween() final {
    if (beginValueType == UIAnimationValueType::CustomValue) Set(beginValue);
    return TweenToEnd().SetDelay(delay > 0.0F ? delay : 0.0F).SetEase(ease);
  }
  void PlayImmediately() final { Set(endValue); }

 protected:
  UIValueAnimation(T begin, T end) : beginValue(begin), endValue(end) {}

 private:
  virtual void Set(const T& value) = 0;
  virtual Tween TweenToEnd() = 0;
};

// Of the opacity of a canvas group.
class UIAnimationFade final : public UIValueAnimation<float> {
 public:
  UIAnimationFade() : UIValueAnimation(0.0F, 1.0F) {}

 private:
  void Set(const float& value) override;
  Tween TweenToEnd() override;
};

class UIAnimationMove final : public UIValueAnimation<Vec3> {
 public:
  UIAnimationMove() : UIValueAnimation(Vec3(0.0F), Vec3(0.0F)) {}

 private:
  void Set(const Vec3& value) override { transform().SetLocalPosition(value); }
  Tween TweenToEnd() override { return tween::LocalPosition(object(), endValue, duration); }
};

class UIAnimationScale final : public UIValueAnimation<Vec3> {
 public:
  UIAnimationScale() : UIValueAnimation(Vec3(1.0F), Vec3(1.0F)) {}

 private:
  void Set(const Vec3& value) override { transform().SetLocalScale(value); }
  Tween TweenToEnd() override { return tween::Scale(object(), endValue, duration); }
};

}  // namespace isles::tavrin
