#pragma once

#include "engine/core/math.hpp"

namespace isles::ui {

// What one finger did, in pixels from the bottom left.
struct PointerEvent {
  // The id of its `Touch`.
  int pointer_id = 0;
  Vec2 position{0.0F};
  // Since the last event.
  Vec2 delta{0.0F};
  Vec2 press_position{0.0F};
};

// For a component to inherit. A finger that lands on a graphic presses the nearest object, from the
// graphic's upward, that has an enabled handler of either kind; all the handlers there hear of it.
// The finger stays with that object wherever it goes, and every down is followed by one up, also
// when the touch is cancelled, a scroll view takes it over or the object is hidden.
class PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  // After the up, when the finger lifted over the object or had hardly moved.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}
  // False while a press would do nothing. It only informs: the events still come.
  virtual bool WantsPresses() const { return true; }

 protected:
  ~PointerHandler() = default;
};

// For a component to inherit. A finger that moves drags the nearest object, from the one it landed
// on upward, that has an enabled drag handler. If it pressed another object, that is released
// without a click.
class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
  // Whether the slightest move counts. Otherwise the wobble of a tap does not.
  virtual bool DragsAtOnce() const { return false; }

 protected:
  ~DragHandler() = default;
};

}  // namespace isles::ui
