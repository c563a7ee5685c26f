/*
 * Plays the animations registered for a state as one tween group. Animations are registered while
 * they are enabled, and each play takes a number from `plays_`, by which a waiting routine sees
 * that a newer one has replaced it.
 */
#include "tavrin/ui/ui_animation.hpp"

#include <algorithm>

#include "engine/ui/graphic.hpp"

namespace isles::tavrin {

Routine UIAnimationController::StateRoutine(UIAnimationStateType state, bool* finished) {
  seq_.Kill();
  state_ = state;
  const int play = ++plays_;
  for (UIAnimation* animation : animations_) {
    if (animation->stateType == state) seq_.Add(animation->GetTween());
  }
  // The routine watches a local copy, because a later call kills and refills `seq_` during the
  // wait.
  const TweenGroup playing = seq_;
  while (playing.running()) co_await NextFrame();
  // If play 2 begins while play 1 waits, `plays_` is 2, so play 1 reports that it was cut off.
  const bool to_the_end = plays_ == play;
  if (to_the_end) finished_play_ = play;
  if (finished != nullptr) *finished = to_the_end;
}

// Changes neither `state_` nor the play numbers, and does not stop `seq_`.
void UIAnimationController::StateImmediately(UIAnimationStateType state) {
  for (UIAnimation* animation : animations_) {
    if (animation->stateType == state) animation->PlayImmediately();
  }
}

void UIAnimationController::RegisterAnimation(UIAnimation& anim) {
  if (std::ranges::count(animations_, &anim) == 0) animations_.push_back(&anim);
}

void UIAnimationController::UnregisterAnimation(UIAnimation& anim) {
  std::erase(animations_, &anim);
}

void UIAnimation::OnEnable() {
  if (controller) controller->RegisterAnimation(*this);
}

void UIAnimation::OnDisable() {
  if (controller) controller->UnregisterAnimation(*this);
}

void UIAnimationFade::Set(const float& value) { object().Get<ui::CanvasGroup>().alpha = value; }

Tween UIAnimationFade::TweenToEnd() {
  return tween::Fade(object().Get<ui::CanvasGroup>(), endValue, duration);
}

}  // namespace isles::tavrin
