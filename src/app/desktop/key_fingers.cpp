/*
 * Turns held keys and wheel notches into finger events. `Press`, `Release` and `Scroll` just
 * record what happened; `Update` acts on it once a frame. For each bound control it lifts, places
 * or steers one finger, then forgets the released keys and takes one step of the pinch. Controls
 * are looked up by name among those on the screen, so a key has no effect while its control is not
 * listed.
 */
#include "app/desktop/key_fingers.hpp"

#include <algorithm>
#include <array>

#include "engine/input/input.hpp"
#include "engine/input/screen.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/pointer_router.hpp"

namespace isles::app {
namespace {

// A key may have several rows: "w" serves both `move_stick` and `boat_move`, and each gets its own
// finger when it is on the screen.
struct Binding {
  std::string_view key;
  std::string_view control;
  // Zero for a plain button.
  Vec2 push{0.0F};
};

constexpr std::array<Binding, 17> kBindings{{
    {"w", "move_stick", {0.0F, 1.0F}},
    {"a", "move_stick", {-1.0F, 0.0F}},
    {"s", "move_stick", {0.0F, -1.0F}},
    {"d", "move_stick", {1.0F, 0.0F}},
    {"w", "boat_move"},
    {"a", "boat_rotate", {-1.0F, 0.0F}},
    {"d", "boat_rotate", {1.0F, 0.0F}},
    {"j", "normal_attack"},
    {"k", "skill_1"},
    {"l", "skill_2"},
    {"left shift", "dash"},
    {"right shift", "dash"},
    {"space", "jump"},
    {"1", "weapon_1"},
    {"2", "weapon_2"},
    {"3", "weapon_3"},
    {"tab", "lock"},
}};

// A stick that is held fully straight ahead keeps its previous direction, which from rest is none.
constexpr float kStickPush = 0.85F;
// How often a held key looks again for a control that was not there.
constexpr int kFramesBetweenSearches = 15;

// Clear of the ids of real fingers and of the mouse.
constexpr std::int64_t kFirstFingerId = -100;
constexpr std::array<std::int64_t, 2> kPinchFingerIds{-200, -201};

// In shares of the screen's height. The pinch is made in the sky, where it touches nothing.
constexpr float kPinchHeight = 0.82F;
// Each finger is this far from the middle, so the two are twice as far apart.
constexpr float kPinchStartSpread = 0.2F;
constexpr float kNarrowestSpread = 0.02F;
constexpr float kSpreadPerNotch = 0.04F;
// One notch is spread over three moves: 0.34, 0.34 and 0.32.
constexpr float kNotchesPerFrame = 0.34F;

}  // namespace

KeyFingers::KeyFingers(World& world) : world_(world) {
  for (const Binding& binding : kBindings) {
    // Rows that share a control share its finger: `move_stick` has four rows and one finger.
    if (std::ranges::count(fingers_, binding.control, &Finger::control) > 0) continue;
    fingers_.push_back({.id = kFirstFingerId - std::ssize(fingers_), .control = binding.control});
  }
}

void KeyFingers::Press(const std::string& key) {
  held_.insert(key);
  // A key pressed again before the update stays held.
  std::erase(released_, key);
  // Makes the next update search at once, as the count then drops below zero.
  frames_until_search_ = 0;
}

void KeyFingers::Release(const std::string& key) { released_.push_back(key); }

// Fingers stay down until the next update, which finds no push and lifts them.
void KeyFingers::ReleaseAll() { held_.clear(); }

// Sums the held keys: "w" and "d" give (1, 1). Opposite keys give (0, 0), which is still a push
// and keeps the finger down.
std::optional<Vec2> KeyFingers::Push(std::string_view control) const {
  std::optional<Vec2> push;
  for (const Binding& binding : kBindings) {
    if (binding.control != control || !held_.contains(binding.key)) continue;
    push = push.value_or(Vec2(0.0F)) + binding.push;
  }
  return push;
}

void KeyFingers::Update() {
  // After a search the count restarts at 15, so without a new press the next one comes 16 updates
  // later.
  const bool may_search = --frames_until_search_ < 0;
  if (may_search) frames_until_search_ = kFramesBetweenSearches;

  // Listing is slow, so it is done at most once an update, and only when a finger needs a place.
  std::optional<std::vector<Control>> controls;
  for (Finger& finger : fingers_) {
    const std::optional<Vec2> push = Push(finger.control);
    // Also lifts when the pressed object is gone or inactive, even if the key is still held.
    if (finger.down && !(push && finger.pressed && finger.pressed->active())) Lift(finger);
    if (push && !finger.down && may_search) {
      if (!controls) controls = ListControls(world_);
      Place(finger, *controls);
    }
    if (push && finger.down) Steer(finger, *push);
  }
  // Erased only after the fingers have moved, so a quick tap goes down in this update and lifts in
  // the next.
  for (const std::string& key : released_) held_.erase(key);
  released_.clear();
  Pinch();
}

void KeyFingers::Place(Finger& finger, const std::vector<Control>& controls) {
  const Control* control = FindControl(controls, finger.control);
  if (control == nullptr) return;
  finger.pressed = control->object;
  // The origin stays put while the finger moves, so that pushes do not add up from frame to frame.
  finger.origin = finger.position = control->point;
  finger.reach = StickReach(*control);
  finger.down = true;
  world_.Get<Input>().Post({finger.id, FingerEvent::Kind::kDown, finger.position});
}

void KeyFingers::Steer(Finger& finger, const Vec2& push) {
  // With a reach of 100, "w" alone holds the finger 85 pixels above its origin.
  const Vec2 position = finger.origin + Normalized(push) * finger.reach * kStickPush;
  if (std::exchange(finger.position, position) == position) return;
  world_.Get<Input>().Post({finger.id, FingerEvent::Kind::kMove, position});
}

void KeyFingers::Lift(Finger& finger) {
  finger.down = false;
  world_.Get<Input>().Post({finger.id, FingerEvent::Kind::kUp, finger.position});
}

// Takes one step an update: both fingers down, a move, or both up.
void KeyFingers::Pinch() {
  if (pinch_left_ == 0.0F && !pinch_spread_) return;
  const Vec2 screen = world_.Get<Screen>().size();
  const auto place = [&screen](int finger, float spread) {
    return Vec2(screen.x / 2.0F + (finger == 0 ? -spread : spread) * screen.y,
                kPinchHeight * screen.y);
  };
  const auto post = [&](FingerEvent::Kind kind) {
    for (const int finger : {0, 1}) {
      world_.Get<Input>().Post({kPinchFingerIds[finger], kind, place(finger, *pinch_spread_)});
    }
  };

  if (!pinch_spread_) {
    auto& router = world_.Get<ui::PointerRouter>();
    if (router.IsOverUi(place(0, kPinchStartSpread)) ||
        router.IsOverUi(place(1, kPinchStartSpread))) {
      // Over UI the scroll is dropped, not saved until the UI has gone.
      pinch_left_ = 0.0F;
      return;
    }
    pinch_spread_ = kPinchStartSpread;
    return post(FingerEvent::Kind::kDown);
  }

  const float notches = std::clamp(pinch_left_, -kNotchesPerFrame, kNotchesPerFrame);
  const float spread = *pinch_spread_ + notches * kSpreadPerNotch;
  // Fingers that have run out of room lift, and come down again for the rest.
  if (notches == 0.0F || spread < kNarrowestSpread || spread > 2.0F * kPinchStartSpread) {
    // Unused notches stay in `pinch_left_`. Spreading from 0.2 by 0.0136 a frame, the fifteenth
    // move would pass 0.4, so the fingers lift and the next update puts them down at 0.2 again.
    post(FingerEvent::Kind::kUp);
    return pinch_spread_.reset();
  }
  pinch_left_ -= notches;
  pinch_spread_ = spread;
  post(FingerEvent::Kind::kMove);
}

}  // namespace isles::app
