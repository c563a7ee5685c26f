#pragma once

#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace isles {
class Object;
class World;
}  // namespace isles

// What a player could see and press now, for tools that play the game. Everything is in pixels and
// in drawing order. It tests every control against the whole screen: not for every frame.
namespace isles::ui {

struct ControlView {
  Object* object = nullptr;
  // The part of it that masks and the screen's edges leave.
  Rect area{};
  // Where a finger does press it: the centre of `area`, unless something else is in the way there.
  Vec2 point{0.0F};
  std::vector<std::string> labels;
};

struct LabelView {
  Object* object = nullptr;
  Rect area{};
  // Without colour tags.
  std::string text;
};

struct Inspection {
  std::vector<ControlView> controls;
  std::vector<LabelView> labels;
};

Inspection Inspect(World& world);

}  // namespace isles::ui
