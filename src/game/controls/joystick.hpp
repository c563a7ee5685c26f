#pragma once

#include <cmath>

#include "game/controls/joystick_base.hpp"

namespace isles {

class DynamicSkill;
class EntityBase;
class SkillBaseObjectPart;
namespace ui {
class RectTransform;
class ScreenCanvas;
}  // namespace ui

// An on-screen stick: it turns a finger's drag into `input`, with no dead zone, and moves the
// handle. The movement stick measures from its base. A skill button measures from where it was
// pressed, and aims its skill for as long as it is held.
class Joystick : public JoystickBase, public ui::DragHandler {
 public:
  bool isMovingJoystick = false;
  ui::RectTransform* background = nullptr;
  ui::RectTransform* handle = nullptr;
  // A skill button's: how far it can be dragged, and optionally where a drag is given up.
  ui::RectTransform* range = nullptr;
  ui::RectTransform* cancel_zone = nullptr;
  EntityBase* entityControlJoystick = nullptr;
  DynamicSkill* skillDynamic = nullptr;

  // The finger has moved since it came down.
  bool isDragged = false;

  // The handle's travel, as a share of the drag radius.
  float HandleRange() const { return handleRange_; }
  void SetHandleRange(float value) { handleRange_ = std::abs(value); }

  void OnPointerDown(const ui::PointerEvent& event) override;
  // Does nothing unless the press was taken.
  void OnDrag(const ui::PointerEvent& event) override;
  void OnPointerUp(const ui::PointerEvent& event) override;
  // A tap on a button wobbles a little, and must not count as aiming.
  bool DragsAtOnce() const override { return isMovingJoystick; }

  // How many pixels of drag give the full input.
  Vec2 Reach() const;
  // The anchored position that puts the base under that pixel.
  Vec2 ScreenPointToAnchoredPosition(const Vec2& screenPosition) const;

 protected:
  // Measures the stick: it can be pressed as soon as it is shown, which is before it starts.
  void OnCreate() override;
  virtual void HandleInput(float magnitude, const Vec2& normalised);

  // The skill that this button is bound to, if any.
  SkillBaseObjectPart* bound_skill() const;
  // Shows the base or the range only if the build has a HUD.
  static void Show(ui::RectTransform* part, bool visible);

 private:
  void OnLateFrame() override;

  const ui::ScreenCanvas* canvas_ = nullptr;
  float handleRange_ = 1.0F;
  Vec2 radius_drag_{0.0F};
  Vec2 radius_handle_{0.0F};
  Vec2 start_drag_pos_{0.0F};
  bool isStartDragging_ = false;
};

}  // namespace isles
