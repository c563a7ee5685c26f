#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/pointer.hpp"

namespace isles {

// A stick as the rest of the game reads it. Calling `OnPointerUp({})` lets go of it as if the
// finger had lifted.
class JoystickBase : public Component, public ui::PointerHandler {
 public:
  // No longer than 1; x is to the right and y is up the screen.
  Vec2 input{0.0F};
  // What is shown or hidden with the stick.
  Object* PlayerJoystickObject = nullptr;

  float Horizontal() const { return input.x; }
  float Vertical() const { return input.y; }
  const Vec2& Direction() const { return input; }

 protected:
  JoystickBase() = default;
};

}  // namespace isles
