/*
 * Converts a control's enum choices to strings and raises them on the world's shared
 * AnalyticsChannels. The three checks are independent, so one press may raise a button, a screen
 * and a popup event, in that order, or nothing.
 */
#include "game/analytics/track_design.hpp"

#include <string>

#include "engine/scene/world.hpp"
#include "game/analytics/event_data.hpp"

namespace isles {

void TrackDesign::LogEventTrack() {
  auto& channels = world().Get<AnalyticsChannels>();
  const auto text = [](auto value) { return std::string(NameOf(value)); };
  if (button_name != ButtonName::none) {
    channels.button_click.Raise({text(button_name), text(screen_parent), text(show_source)});
  }
  if (press_screen_show != ScreenName::none) {
    channels.screen_show.Raise({text(press_screen_show), text(show_source)});
  }
  if (press_popup_show != PopupName::none) {
    channels.popup_show.Raise({text(press_popup_show), text(show_source)});
  }
}

}  // namespace isles
