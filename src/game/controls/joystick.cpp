/*
 * Turns pointer events into a stick's `input` and moves the handle to match. A press fixes the
 * centre and is handled at once as a first drag; each drag divides the offset from the centre by
 * the reach and cuts the result to length 1. While a press is held, the bound skill's arrow is
 * turned once a frame. Lifting the finger returns everything to zero.
 */
#include "game/controls/joystick.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/cheats/creative_build.hpp"
#include "game/combat/skills/skill_base_object_part.hpp"
#include "game/controls/dynamic_skill.hpp"

namespace isles {

void Joystick::OnCreate() {
  canvas_ = object().FindInParents<ui::ScreenCanvas>();
  background->SetPivot(ui::kCenter);
  if (!isMovingJoystick) range->SetPivot(ui::kCenter);
  handle->Place(ui::Centered(Vec2(0.0F), handle->size()));
  radius_drag_ = (isMovingJoystick ? background : range)->size() * 0.5F;
  radius_handle_ = handle->size() * 0.5F;
}

void Joystick::OnPointerDown(const ui::PointerEvent& event) {
  if (!isMovingJoystick) {
    range->SetScreenPosition(event.position);
    start_drag_pos_ = event.position;
  }
  isStartDragging_ = true;
  OnDrag(event);
}

void Joystick::OnDrag(const ui::PointerEvent& event) {
  if (!isStartDragging_) return;
  isDragged = true;
  const Vec2 centre = isMovingJoystick ? background->screen_position() : start_drag_pos_;
  // With a reach of 100 pixels, a drag of 50 to the right gives 0.5, and one of 150 gives 1.5,
  // which is then cut to 1.
  input = (event.position - centre) / Reach();
  HandleInput(glm::length(input), Normalized(input));
  // This uses the input after the cut, so the handle stops at the rim however far the finger goes.
  handle->SetAnchoredPosition(input * radius_drag_ * handleRange_);
}

void Joystick::HandleInput(float magnitude, const Vec2& normalised) {
  if (magnitude > 1.0F) input = normalised;
}

void Joystick::OnPointerUp(const ui::PointerEvent& /*event*/) {
  isStartDragging_ = false;
  // This wipes the aim, so the derived sticks launch their skill before they call it.
  input = start_drag_pos_ = Vec2(0.0F);
  handle->SetAnchoredPosition(Vec2(0.0F));
}

void Joystick::OnLateFrame() {
  SkillBaseObjectPart* part = bound_skill();
  if (isStartDragging_ && part != nullptr) part->RotateArrow();
}

Vec2 Joystick::Reach() const {
  // A movement base 200 wide with a handle 80 wide reaches 100 + 40 = 140 units, or 280 pixels at
  // a canvas scale of 2.
  return (isMovingJoystick ? radius_drag_ + radius_handle_ : radius_drag_) *
         canvas_->scale_factor();
}

Vec2 Joystick::ScreenPointToAnchoredPosition(const Vec2& screenPosition) const {
  const auto& own = object().Get<ui::RectTransform>();
  // The second term moves the origin from the pivot to the anchor: with pivot 0.5, anchor 0 and
  // width 400, a local x of -100 becomes 100.
  return own.ScreenToLocal(screenPosition) + (own.pivot() - background->anchor_max()) * own.size();
}

SkillBaseObjectPart* Joystick::bound_skill() const {
  return skillDynamic != nullptr ? skillDynamic->skill_SKOP : nullptr;
}

void Joystick::Show(ui::RectTransform* part, bool visible) {
  if (part == nullptr) return;
  part->object().SetActive(visible && !CreativeBuild::IsSet(&CreativeBuild::isHideUIOutside));
}

}  // namespace isles
