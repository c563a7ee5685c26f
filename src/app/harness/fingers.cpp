/*
 * Turns taps, drags and stick pushes into touch events posted to the world's `Input`. Taps and
 * drags step the game themselves, while the stick calls only post and leave the stepping to the
 * caller. `stick_` carries the press from one push to the next, until `ReleaseStick` lifts it.
 */
#include "app/harness/fingers.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/render_scene.hpp"

namespace isles::app {
namespace {

// Two different ids, so that a tap or drag can run while the stick stays held.
constexpr int kTapFinger = 10;
constexpr int kStickFinger = 11;
// Short of fully straight ahead, where the stick keeps its previous direction.
constexpr float kSteeringPush = 0.85F;

}  // namespace

void Fingers::Post(int finger, FingerEvent::Kind kind, const Vec2& at) {
  game_.world().Get<Input>().Post({finger, kind, at});
}

std::optional<Control> Fingers::Find(std::string_view name, std::string_view text) const {
  for (Control& control : Controls()) {
    if (control.name == name && control.text.find(text) != std::string::npos) return control;
  }
  return std::nullopt;
}

// The default of 2 runs three frames: two with the finger down, then the one that receives the
// lift.
void Fingers::TapAt(const Vec2& at, int held_frames) {
  Down(kTapFinger, at);
  game_.Step(held_frames);
  Up(kTapFinger, at);
  game_.Step();
}

bool Fingers::Tap(std::string_view name, std::string_view text) {
  const std::optional<Control> control = Find(name, text);
  if (control) TapAt(control->point);
  return control.has_value();
}

void Fingers::Drag(const Vec2& from, const Vec2& to, int frames) {
  Down(kTapFinger, from);
  game_.Step();
  for (int frame = 1; frame <= frames; ++frame) {
    Move(kTapFinger, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    game_.Step();
  }
  Up(kTapFinger, to);
  game_.Step();
}

// The control is looked up only for the first push. Later ones are measured from the same origin,
// so with a reach of 80 a push of (0.5, 0) puts the finger 40 along x from it.
bool Fingers::PushStick(const Vec2& push) {
  if (!stick_) {
    const std::optional<Control> control = Find("move_stick");
    if (!control) return false;
    stick_ = Stick{.origin = control->point, .reach = StickReach(*control)};
    Down(kStickFinger, stick_->origin);
  }
  stick_->position = stick_->origin + push * stick_->reach;
  Move(kStickFinger, stick_->position);
  return true;
}

bool Fingers::SteerAlong(const Vec3& direction) {
  // The stick is relative to the view, so the world direction is turned back by the camera's yaw.
  // Its length does not matter, as it is normalized first.
  const float camera_yaw = game_.world().Get<RenderScene>().MainCamera()->transform().yaw();
  const Vec3 push = FromYaw(-camera_yaw) * Normalized(Flat(direction)) * kSteeringPush;
  return PushStick({push.x, push.z});
}

void Fingers::ReleaseStick() {
  if (stick_) Up(kStickFinger, stick_->position);
  stick_.reset();
}

}  // namespace isles::app
