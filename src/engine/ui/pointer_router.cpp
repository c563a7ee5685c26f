/*
 * Turns each frame's touches into calls on the handlers of the objects under them. Route keeps one
 * Finger record per touch id and takes it through Press, Move and Lift. Press chooses the pressed
 * and dragged objects once, and the later steps work with those instead of searching again.
 * Release and EndDrag empty their reference before they send, so an up or an end of drag cannot be
 * sent twice for one press.
 */
#include "engine/ui/pointer_router.hpp"

#include <algorithm>

#include "engine/input/input.hpp"
#include "engine/input/screen.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvases.hpp"

namespace isles::ui {
namespace {

// How far a finger may wobble in a tap: 10 pixels on a desktop screen.
constexpr float kTapInches = 1.0F / 16.0F;

template <typename Handler>
bool IsEnabled(Handler& handler) {
  // The handler interfaces do not derive from Component, so this casts across to the other base of
  // the same object. A handler that is not a component would make the cast throw.
  return dynamic_cast<Component&>(handler).enabled();
}

template <typename Handler>
Handler* FindEnabled(const Object& object) {
  Handler* found = nullptr;
  object.ForEach<Handler>([&found](Handler& handler) {
    if (IsEnabled(handler)) found = &handler;
  });
  return found;
}

// The event is a copy, so each handler gets the same one whatever happens to the finger's record
// meanwhile. Enabling is checked right before each call.
template <typename Handler>
void Send(const Object* object, void (Handler::*hook)(const PointerEvent&), PointerEvent event) {
  if (object == nullptr) return;
  object->ForEach<Handler>([&](Handler& handler) {
    if (IsEnabled(handler)) (handler.*hook)(event);
  });
}

Object* FindDragTarget(Object* object) {
  while (object != nullptr && FindEnabled<DragHandler>(*object) == nullptr) {
    object = object->parent();
  }
  return object;
}

}  // namespace

Object* FindPressTarget(Object& object) {
  if (FindEnabled<PointerHandler>(object) != nullptr ||
      FindEnabled<DragHandler>(object) != nullptr) {
    return &object;
  }
  return object.parent() != nullptr ? FindPressTarget(*object.parent()) : nullptr;
}

PointerRouter::PointerRouter(World& world) : world_(world) {
  world.Schedule(Phase::kPointers, [this, &input = world.Get<Input>()](float) {
    for (const Touch& touch : input.touches()) Route(touch);
  });
}

bool PointerRouter::IsFingerOverUi(int touch_id) const {
  // An id that has not been routed yet has no record. A record outlives its touch until the next
  // Press with that id.
  if (touch_id < 0 || touch_id >= std::ssize(fingers_)) return false;
  const Finger& finger = fingers_[static_cast<std::size_t>(touch_id)];
  return finger.began_on_ui || IsOverUi(finger.event.position);
}

bool PointerRouter::IsOverUi(Vec2 pixel, const Object* ignored) const {
  return ObjectAt(pixel, ignored) != nullptr;
}

Object* PointerRouter::ObjectAt(Vec2 pixel, const Object* ignored) const {
  const Canvases::Hit hit = world_.Get<Canvases>().Raycast(pixel, ignored);
  return hit.graphic != nullptr ? &hit.graphic->object() : nullptr;
}

Object* PointerRouter::PressTargetAt(Vec2 pixel) const {
  const Canvases::Hit hit = world_.Get<Canvases>().Raycast(pixel);
  return hit.interactable ? FindPressTarget(hit.graphic->object()) : nullptr;
}

void PointerRouter::Route(const Touch& touch) {
  const auto id = static_cast<std::size_t>(touch.id);
  fingers_.resize(std::max(fingers_.size(), id + 1));
  // Taken after the resize, which may move the records.
  Finger& finger = fingers_[id];
  if (touch.phase == TouchPhase::kBegan) return Press(finger, touch);

  // An object that went inactive is let go before the move and the lift are looked at, so neither
  // a drag nor a click can still reach it.
  if (finger.pressed && !finger.pressed->active()) Release(finger);
  if (finger.dragged && !finger.dragged->active()) EndDrag(finger);
  if (touch.position != finger.event.position) Move(finger, touch.position);
  if (touch.lifted()) Lift(finger, touch.phase == TouchPhase::kEnded);
}

void PointerRouter::Press(Finger& finger, const Touch& touch) {
  finger = {};
  finger.event = {touch.id, touch.position, Vec2(0.0F), touch.position};
  finger.began_on_ui = IsOverUi(touch.position);
  // All targets are settled before the down is sent, since a handler may change what lies under
  // the finger.
  finger.pressed = PressTargetAt(touch.position);
  finger.behind = ObjectAt(touch.position, finger.pressed);
  finger.dragged = FindDragTarget(finger.pressed);
  Send(finger.pressed, &PointerHandler::OnPointerDown, finger.event);
}

void PointerRouter::Move(Finger& finger, Vec2 position) {
  finger.event.delta = position - finger.event.position;
  finger.event.position = position;
  const float tap_radius = kTapInches * world_.Get<Screen>().dots_per_inch;
  // Measured from where the finger came down, and not undone when it returns. At 160 dots per inch
  // the radius is 10 pixels.
  if (glm::distance(position, finger.event.press_position) > tap_radius) finger.strayed = true;
  if (!finger.dragged) return;

  if (!finger.dragging) {
    const DragHandler* handler = FindEnabled<DragHandler>(*finger.dragged);
    if (handler == nullptr || !(finger.strayed || handler->DragsAtOnce())) return;
    finger.dragging = true;
    // A button inside a scroll view gets its up here and loses its click. An object that takes
    // both presses and drags stays pressed.
    if (finger.pressed.get() != finger.dragged.get()) Release(finger);
    Send(finger.dragged, &DragHandler::OnBeginDrag, finger.event);
  }
  Send(finger.dragged, &DragHandler::OnDrag, finger.event);
}

// A pressed button shrinks, and may no longer lie under a finger that never moved. That still
// counts; being covered meanwhile, by a screen that another finger opened, does not.
bool PointerRouter::IsOnPressed(const Finger& finger) const {
  if (PressTargetAt(finger.event.position) == finger.pressed) return true;
  // Nothing is ignored this time: if the pressed object has shrunk away from the spot, what was
  // behind it is now on top there.
  return !finger.strayed && ObjectAt(finger.event.press_position) == finger.behind;
}

void PointerRouter::Lift(Finger& finger, bool may_click) {
  // Release empties the finger's own reference, so the click needs this copy. Whether it is a
  // click is decided before the up handlers run, as they may change the layout, and `pressed` is
  // tested again after them.
  const Ref<Object> pressed = finger.pressed;
  const bool clicks = may_click && pressed && IsOnPressed(finger);
  Release(finger);
  if (clicks && pressed) Send(pressed, &PointerHandler::OnPointerClick, finger.event);
  EndDrag(finger);
}

void PointerRouter::Release(Finger& finger) {
  Send(std::exchange(finger.pressed, nullptr), &PointerHandler::OnPointerUp, finger.event);
}

void PointerRouter::EndDrag(Finger& finger) {
  const Object* dragged = std::exchange(finger.dragged, nullptr);
  // A finger that never began to drag still has a target, but gets no end.
  if (std::exchange(finger.dragging, false)) Send(dragged, &DragHandler::OnEndDrag, finger.event);
}

}  // namespace isles::ui
