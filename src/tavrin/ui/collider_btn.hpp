#pragma once

#include "engine/core/handlers.hpp"
#include "engine/scene/component.hpp"

namespace isles::tavrin {

// Makes an object with a collider a button: a finger that comes down on it and lifts over it
// clicks, unless the interface lies over that spot.
class ColliderBtn final : public Component {
 public:
  Handlers<> onClick;

 private:
  void OnFrame() override;
  void OnDisable() override { pressed_by_ = kNobody; }
  bool IsUnder(Vec2 pixel) const;

  static constexpr int kNobody = -1;
  // A touch id.
  int pressed_by_ = kNobody;
};

}  // namespace isles::tavrin
