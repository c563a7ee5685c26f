#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/inspection.hpp"

namespace isles::app {

// A control that a finger could press now.
struct Control : ui::ControlView {
  // Its analytics button name where it has one, else its object's name.
  std::string name;
  // Its labels, joined by spaces.
  std::string text;
};

// In scene order. Too slow for every frame.
std::vector<Control> ListControls(World& world);
// The first of that name, or null.
const Control* FindControl(const std::vector<Control>& controls, std::string_view name);

// Where a part of a screen is, whether or not something covers it.
Vec2 MiddleOf(const Object& part);

// How far from where it came down a finger pushes this stick or slider fully over, in pixels.
float StickReach(const Control& stick);

}  // namespace isles::app
