#pragma once

#include <optional>

namespace isles::services {

// What the host knows about the on-screen keyboard.
class KeyboardArea {
 public:
  virtual ~KeyboardArea() = default;

  // The height in pixels of the part of the screen that no keyboard covers; nothing where the
  // host cannot tell.
  virtual std::optional<int> VisibleFrameHeight() const = 0;
};

}  // namespace isles::services
