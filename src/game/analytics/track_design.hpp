#pragma once

#include "engine/scene/component.hpp"
#include "game/analytics/interface_names.hpp"

namespace isles {

// Sits on a control and tells analytics of its press, and of the screen or popup that it opens.
class TrackDesign final : public Component {
 public:
  TrackDesign() = default;
  TrackDesign(ButtonName button, ScreenName screen) : button_name(button), screen_parent(screen) {}

  // To be bound to the control's press. Raises one event for each choice that is not `none`.
  void LogEventTrack();

  ButtonName button_name = ButtonName::none;
  ScreenName screen_parent = ScreenName::none;
  ScreenName press_screen_show = ScreenName::none;
  PopupName press_popup_show = PopupName::none;
  ShowSource show_source = ShowSource::player_click;
};

}  // namespace isles
