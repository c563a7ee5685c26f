#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/controls.hpp"
#include "engine/core/ref.hpp"

namespace isles::app {

// Puts fingers on the on-screen controls for the keys that are held, and pinches for the mouse
// wheel, so that the game sees only touches.
class KeyFingers {
 public:
  explicit KeyFingers(World& world);

  // Names are SDL's, in lower case.
  void Press(const std::string& key);
  void Release(const std::string& key);
  void ReleaseAll();
  // Positive notches spread two fingers apart.
  void Scroll(float notches) { pinch_left_ += notches; }

  // Before each frame.
  void Update();

 private:
  struct Finger {
    std::int64_t id = 0;
    // The name of the control that it presses.
    std::string_view control;
    Ref<Object> pressed;
    Vec2 origin;
    Vec2 position;
    float reach = 0.0F;
    bool down = false;
  };

  // Which way the keys push that control's finger; nothing when they do not hold it.
  std::optional<Vec2> Push(std::string_view control) const;
  void Place(Finger& finger, const std::vector<Control>& controls);
  void Steer(Finger& finger, const Vec2& push);
  void Lift(Finger& finger);
  void Pinch();

  World& world_;
  std::vector<Finger> fingers_;
  std::set<std::string, std::less<>> held_;
  // Those that were pressed and released between two frames count as held for one.
  std::vector<std::string> released_;
  int frames_until_search_ = 0;
  float pinch_left_ = 0.0F;
  std::optional<float> pinch_spread_;
};

}  // namespace isles::app
