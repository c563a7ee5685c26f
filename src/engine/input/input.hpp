#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace isles {

class World;

enum class TouchPhase { kBegan, kMoved, kStationary, kEnded, kCancelled };

// One finger in this frame, in pixels from the bottom left.
struct Touch {
  // The lowest id that was free when the finger came down.
  int id = 0;
  TouchPhase phase = TouchPhase::kBegan;
  Vec2 position;
  // Since the last frame.
  Vec2 delta;

  bool lifted() const { return phase == TouchPhase::kEnded || phase == TouchPhase::kCancelled; }
};

// What the host saw a finger do. `finger` is the host's own name for it.
struct FingerEvent {
  enum class Kind { kDown, kMove, kUp, kCancel };

  std::int64_t finger = 0;
  Kind kind = Kind::kDown;
  Vec2 position;
};

// The system that turns what the host reports into this frame's touches, keys and typing.
// Every touch is seen to begin in one frame and to end in a later one, however quick it was.
class Input {
 public:
  explicit Input(World& world);

  // In order of id; a lifted finger is listed for one last frame.
  std::span<const Touch> touches() const { return touches_; }
  // Whether the key went down in this frame. Names are lower case: "p", "backspace", "return".
  bool KeyPressed(std::string_view name) const;
  // The UTF-8 text typed in this frame.
  const std::string& typed_text() const { return typed_text_; }

  // Set by a text field that has the focus, so that keys type instead of playing.
  bool wants_text = false;

  // For the host. Everything arrives in the next frame.
  void Post(const FingerEvent& event) { queued_fingers_.push_back(event); }
  void PostKey(std::string name) { queued_keys_.push_back(std::move(name)); }
  void PostText(std::string_view text) { queued_text_ += text; }
  void CancelAllTouches();

 private:
  void BeginFrame();
  void AgeTouches();
  // False when the event has to wait for the next frame.
  bool Apply(const FingerEvent& event);
  void AddTouch(const FingerEvent& event);

  std::vector<Touch> touches_;
  // The host's finger for each of `touches_`.
  std::vector<std::int64_t> fingers_;
  std::vector<std::string> keys_;
  std::string typed_text_;

  std::vector<FingerEvent> queued_fingers_;
  std::vector<std::int64_t> waiting_fingers_;
  std::vector<std::string> queued_keys_;
  std::string queued_text_;
};

}  // namespace isles
