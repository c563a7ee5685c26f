/*
 * Tweens a control's scale and tint on press and release, choosing the target scale and the clock
 * by whether a tutorial is running at that moment.
 */
#include "game/tutorial/smaller_bigger_when_pause.hpp"

#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "game/tutorial/tutorial_manager.hpp"

namespace isles {

void SmallerBiggerWhenPause::OnPointerDown(const ui::PointerEvent& /*event*/) {
  temp_scale_ = target().transform().local_scale();
  // At a scale of 2, the default values shrink it to 1.8 in a tutorial and to 1.9 otherwise.
  TweenTo(tutorialManager->isTutorialing() ? temp_scale_ * minus_percent_scale
                                           : origin_scale_ - minus_scale,
          target_color);
}

void SmallerBiggerWhenPause::OnPointerUp(const ui::PointerEvent& /*event*/) {
  if (!tutorialManager->isTutorialing()) return TweenTo(origin_scale_, kWhite);
  target().transform().SetLocalScale(temp_scale_);
  // This also overrules the shrinking, which a quick tap leaves running.
  TweenTo(temp_scale_, kWhite);
}

void SmallerBiggerWhenPause::TweenTo(const Vec3& scale, const Color& color) {
  // A tutorial step may hold the time scale at 0, where a tween on game time would stand still.
  const bool real_time = tutorialManager->isTutorialing();
  tween::Scale(target(), scale, duration).SetRealTime(real_time);
  for (ui::Image* image : images) tween::Tint(*image, color, duration).SetRealTime(real_time);
}

}  // namespace isles
