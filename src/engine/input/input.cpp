/*
 * Collects what the host posts in queues and hands it out once a frame. `BeginFrame` swaps in the
 * queued keys and text, ages the touches of the last frame, then applies the finger events in
 * order. An event that would hide a phase from the game stays queued for a later frame. `touches_`
 * and `fingers_` are parallel, so they have to grow and shrink together.
 */
#include "engine/input/input.hpp"

#include <algorithm>

#include "engine/scene/world.hpp"

namespace isles {

Input::Input(World& world) {
  world.Schedule(Phase::kInput, [this](float) { BeginFrame(); });
}

bool Input::KeyPressed(std::string_view name) const {
  return std::ranges::find(keys_, name) != keys_.end();
}

void Input::CancelAllTouches() {
  // A press still in the queue is forgotten before it ever becomes a touch.
  queued_fingers_.clear();
  for (std::size_t i = 0; i < touches_.size(); ++i) {
    Post({fingers_[i], FingerEvent::Kind::kCancel, touches_[i].position});
  }
}

void Input::BeginFrame() {
  keys_.swap(queued_keys_);
  queued_keys_.clear();
  typed_text_.swap(queued_text_);
  queued_text_.clear();

  AgeTouches();
  // Once an event of a finger has to wait, so do the ones after it.
  waiting_fingers_.clear();
  // Events that wait are packed to the front, in their old order.
  std::size_t kept = 0;
  for (const FingerEvent& event : queued_fingers_) {
    if (std::ranges::count(waiting_fingers_, event.finger) == 0 && Apply(event)) continue;
    waiting_fingers_.push_back(event.finger);
    queued_fingers_[kept++] = event;
  }
  queued_fingers_.resize(kept);
}

void Input::AgeTouches() {
  // Runs backwards, so that an erase shifts only entries already visited.
  for (auto i = std::ssize(touches_); i-- > 0;) {
    if (touches_[i].lifted()) {
      touches_.erase(touches_.begin() + i);
      fingers_.erase(fingers_.begin() + i);
    } else {
      touches_[i].phase = TouchPhase::kStationary;
      touches_[i].delta = Vec2(0.0F);
    }
  }
}

bool Input::Apply(const FingerEvent& event) {
  using Kind = FingerEvent::Kind;
  const auto finger = std::ranges::find(fingers_, event.finger);
  if (finger == fingers_.end()) {
    // Moves and lifts of an unknown finger are used up without effect.
    if (event.kind == Kind::kDown) AddTouch(event);
    return true;
  }

  Touch& touch = touches_[finger - fingers_.begin()];
  // A tap posted as down and up in one frame shows kBegan, then kEnded in the next, and is erased
  // in the third.
  if (touch.phase == TouchPhase::kBegan || touch.lifted()) return false;
  const bool lifts = event.kind == Kind::kUp || event.kind == Kind::kCancel;
  // A flick is seen to move before it is seen to lift.
  if (lifts && touch.phase == TouchPhase::kMoved) return false;

  touch.delta += event.position - touch.position;
  touch.position = event.position;
  if (lifts) {
    touch.phase = event.kind == Kind::kUp ? TouchPhase::kEnded : TouchPhase::kCancelled;
  } else if (touch.delta != Vec2(0.0F)) {
    touch.phase = TouchPhase::kMoved;
  }
  return true;
}

void Input::AddTouch(const FingerEvent& event) {
  // The first gap is also the place that keeps the order: with ids 0 and 2, the new touch gets id
  // 1 at index 1.
  int id = 0;
  while (id < std::ssize(touches_) && touches_[id].id == id) ++id;
  touches_.insert(touches_.begin() + id, {.id = id, .position = event.position});
  fingers_.insert(fingers_.begin() + id, event.finger);
}

}  // namespace isles
