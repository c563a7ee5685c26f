/*
 * Turns the UI inspection's control views into a list with names and text, which callers search by
 * name for a control to press.
 */
#include "app/controls.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/rect_transform.hpp"
#include "game/analytics/track_design.hpp"
#include "game/controls/joystick.hpp"

namespace isles::app {
namespace {

std::string ControlName(const Object& object) {
  const auto* track = object.Find<TrackDesign>();
  // A track whose button name is `none` counts as no track, so the object's own name is used.
  const bool tracked = track != nullptr && track->button_name != ButtonName::none;
  return tracked ? std::string(NameOf(track->button_name)) : object.name;
}

}  // namespace

std::vector<Control> ListControls(World& world) {
  std::vector<Control> controls;
  for (const ui::ControlView& view : ui::Inspect(world).controls) {
    controls.push_back(
        {view, ControlName(*view.object), fmt::format("{}", fmt::join(view.labels, " "))});
  }
  return controls;
}

const Control* FindControl(const std::vector<Control>& controls, std::string_view name) {
  const auto found = std::ranges::find(controls, name, &Control::name);
  // Points into the caller's vector, so it dangles once that vector changes or goes away.
  return found != controls.end() ? &*found : nullptr;
}

Vec2 MiddleOf(const Object& part) { return part.Get<ui::RectTransform>().ScreenRect().center(); }

float StickReach(const Control& stick) {
  // Without a joystick the reach is half the area's width: 300 pixels give 150.
  const auto* joystick = stick.object->Find<Joystick>();
  return joystick != nullptr ? joystick->Reach().y : stick.area.size().x / 2.0F;
}

}  // namespace isles::app
