/*
 * Builds the pulse, bob and spin tweens and passes each to `Play`, which loops it forever and
 * stores it so that the base class can kill it on destruction.
 */
#include "game/hud/loop_effects.hpp"

#include "engine/ui/rect_transform.hpp"

namespace isles {

void LoopEffect::Play(const Tween& tween, Tween::Loop loop) {
  tween_.Kill();
  tween_ = tween.SetLoops(Tween::kForever, loop);
}

void BiggerSmallerLoop::StartLoop() {
  Play(tween::Scale(object(), Vec3(scaleFactor), duration).SetDelay(delayStartTime),
       Tween::Loop::kBackAndForth);
}

void MoveUpDown::OnStart() {
  auto& rect = object().Get<ui::RectTransform>();
  // With the defaults of 30 degrees and 50, the far end lies about (43.3, 25) from the starting
  // position.
  const Vec2 direction(AngleAxis(angle, kForward) * kRight);
  Play(tween::AnchoredPosition(rect, rect.anchored_position() + direction * distance, duration),
       Tween::Loop::kBackAndForth);
}

void RotatingStayLoop::OnStart() {
  const Tween turn = tween::RotateBy(object(), {0.0F, 0.0F, rotationAmount}, duration);
  Play(turn.SetEase(Ease::kLinear).SetDelay(delay), Tween::Loop::kRestart);
}

}  // namespace isles
