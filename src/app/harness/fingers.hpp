#pragma once

#include <optional>
#include <string_view>

#include "app/controls.hpp"
#include "app/harness/harness.hpp"
#include "engine/input/input.hpp"

namespace isles::app {

// A player's hands on a harness: everything here is done by touches, and runs the frames it takes.
class Fingers {
 public:
  explicit Fingers(Harness& game) : game_(game) {}

  // These three arrive in the next frame. `finger` is any number from 0 to 9.
  void Down(int finger, const Vec2& at) { Post(finger, FingerEvent::Kind::kDown, at); }
  void Move(int finger, const Vec2& to) { Post(finger, FingerEvent::Kind::kMove, to); }
  void Up(int finger, const Vec2& at) { Post(finger, FingerEvent::Kind::kUp, at); }

  std::vector<Control> Controls() const { return ListControls(game_.world()); }
  // The first pressable control of that name whose text contains `text`, if there is one.
  std::optional<Control> Find(std::string_view name, std::string_view text = {}) const;

  // Ends with the frame in which the finger lifts.
  void TapAt(const Vec2& at, int held_frames = 2);
  // False when there is no such control.
  bool Tap(std::string_view name, std::string_view text = {});
  void Drag(const Vec2& from, const Vec2& to, int frames);

  // Holds the movement stick there, at up to 1 from its middle, until it is released. It steps no
  // frames. False when the stick cannot be pressed.
  bool PushStick(const Vec2& push);
  // The same, so as to go along a direction in the world.
  bool SteerAlong(const Vec3& direction);
  void ReleaseStick();

 private:
  struct Stick {
    Vec2 origin;
    Vec2 position;
    float reach = 0.0F;
  };

  void Post(int finger, FingerEvent::Kind kind, const Vec2& at);

  Harness& game_;
  std::optional<Stick> stick_;
};

}  // namespace isles::app
