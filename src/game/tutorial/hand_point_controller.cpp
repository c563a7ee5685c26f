/*
 * Swings a hand between a far point and its parent's centre with one endless tween. Each finished
 * pass calls EndPass, which presses on every second one by starting SwitchStage. StartPoint may be
 * called again without EndPoint, since it kills the old tween first.
 */
#include "game/tutorial/hand_point_controller.hpp"

#include <cmath>

#include "engine/ui/rect_transform.hpp"

namespace isles {
namespace {
constexpr float kPressSeconds = 0.15F;
}  // namespace

void HandPointController::StartPoint(Object& parent, float angle, float distance, bool isFlip,
                                     bool isRight) {
  object().SetActive(true);
  tween_.Kill();
  object().SetParent(&parent, Keep::kLocalPlacement);
  // A press that was cut short may have left the other picture showing.
  ShowPressing(false);

  const Vec2 direction(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)));
  transform().SetLocalEuler({0.0F, isRight ? 180.0F : 0.0F, isRight ? angle : -angle});
  transform().SetLocalScale(Vec3(1.0F));
  transform().SetLocalPosition(Vec3(direction * distance, 0.0F));

  // The first pass ends at the control. With `isFlip` the presses therefore fall on passes 1, 3,
  // 5, and without it on 2, 4, 6, back at the far end.
  presses_after_this_pass_ = isFlip;
  tween_ = tween::AnchoredPosition(object().Get<ui::RectTransform>(), Vec2(0.0F), duration)
               .SetEase(isFlip ? Ease::kOutQuart : Ease::kInQuart)
               .SetRealTime()
               .SetLoops(Tween::kForever, Tween::Loop::kBackAndForth)
               .OnPassComplete([this] { EndPass(); });
}

void HandPointController::EndPoint() {
  object().SetActive(false);
  // The tween loops forever, so it has to be killed here.
  tween_.Kill();
}

void HandPointController::ShowPressing(bool pressing) const {
  normal->SetActive(!pressing);
  clicked->SetActive(pressing);
}

void HandPointController::EndPass() {
  if (presses_after_this_pass_) StartRoutine(SwitchStage());
  presses_after_this_pass_ = !presses_after_this_pass_;
}

Routine HandPointController::SwitchStage() {
  ShowPressing(true);
  co_await RealSeconds(kPressSeconds);
  ShowPressing(false);
}

}  // namespace isles
