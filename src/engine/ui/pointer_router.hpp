#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/pointer.hpp"

namespace isles {
struct Touch;
}

namespace isles::ui {

// The system that turns touches into pointer events, also while the world is paused.
class PointerRouter {
 public:
  explicit PointerRouter(World& world);

  // Whether the touch of this id came down on a graphic, or is over one now.
  bool IsFingerOverUi(int touch_id) const;
  // Whether a graphic, other than one within `ignored`, would stop a finger at `pixel`.
  bool IsOverUi(Vec2 pixel, const Object* ignored = nullptr) const;
  // The object that a finger at `pixel` would press.
  Object* PressTargetAt(Vec2 pixel) const;

 private:
  struct Finger {
    PointerEvent event;
    bool began_on_ui = false;
    bool strayed = false;
    bool dragging = false;
    Ref<Object> pressed;
    Ref<Object> dragged;
    // What lay behind `pressed` when the finger came down.
    Ref<Object> behind;
  };

  void Route(const Touch& touch);
  void Press(Finger& finger, const Touch& touch);
  void Move(Finger& finger, Vec2 position);
  Object* ObjectAt(Vec2 pixel, const Object* ignored = nullptr) const;
  bool IsOnPressed(const Finger& finger) const;
  void Lift(Finger& finger, bool may_click);
  static void Release(Finger& finger);
  static void EndDrag(Finger& finger);

  World& world_;
  // By touch id.
  std::vector<Finger> fingers_;
};

// The object that a finger on a graphic of `object` presses, if any.
Object* FindPressTarget(Object& object);

}  // namespace isles::ui
