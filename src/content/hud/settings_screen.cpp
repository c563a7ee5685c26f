/*
 * Builds the settings window, hidden, on the layer for screens, and wires the HUD's settings
 * button to open it. The music and sound rows are made by one template, and their components go to
 * the hub. The foot holds the policy button, the version and the frame rate. `BuildHud` must have
 * run first, since the button, the backdrop and the layer come from the `Hud`.
 */
#include "content/hud/settings_screen.hpp"

#include "content/hud/hud.hpp"
#include "engine/scene/application.hpp"
#include "game/audio/mixer_toggles.hpp"
#include "game/globals/small_components.hpp"
#include "game/hub/game_manager.hpp"
#include "game/hud/black_image_click.hpp"
#include "game/hud/hud_details.hpp"

namespace isles {
namespace {

using namespace widgets;

// `what` is "music" or "sound".
template <typename Switch>
Switch* AddSwitchRow(Object& body, const std::string& what, ButtonName name, float y) {
  // `what` serves as a key three times: "music" gives the picture "icon_music", the label's name
  // and the words "settings.music". `Switch` may be any component with a `toggle` and a
  // `MyValueChanged` that suits the toggle's event.
  Object& row = AddPanel(body, "panel_inset", ui::Docked(ui::kTop, {0, y}, {700, 128})).object();
  AddPicture(row, "icon_" + what, ui::At(ui::kMiddleLeft, {80, 0}, Vec2(104)));
  AddLabel(row, what, Words("settings." + what), kTitleText, kInk, ui::Stretched(160, 0, 260, 0),
           ui::kMiddleLeft);
  auto& control = row.Add<Switch>();
  control.toggle = &AddSwitch(row, "switch", ui::At(ui::kMiddleRight, {-126, 2}, {170, 80}));
  control.toggle->on_value_changed.Add(&control, &Switch::MyValueChanged);
  TrackPresses(control.toggle->object(), name, ScreenName::setting);
  return &control;
}

// Small print along the bottom; returns the label of its value.
ui::Text& AddFootnote(Object& body, const std::string& what, float x) {
  const auto add = [&](std::string name, std::string_view text, float offset, Vec2 alignment) {
    // The caption is aligned right and the value left, so they meet around `x`: the boxes span
    // from x - 126 to x - 6 and from x + 6 to x + 126, leaving a gap of 12.
    return &AddLabel(body, std::move(name), text, kSmallText, kFaintInk,
                     ui::At(ui::kBottom, {x + offset, 22}, {120, 40}), alignment);
  };
  add("caption", Words("settings." + what), -66, ui::kMiddleRight);
  return *add(what, "", 66, ui::kMiddleLeft);
}

}  // namespace

void BuildSettingsScreen(World& world, DontDestroyGameManager& hub) {
  const Hud& hud = world.Get<Hud>();
  const Window window = AddWindow(*hud.screens, "settings", Words("settings.title"), {880, 660});
  Object& body = *window.body;
  window.object->SetActive(false);

  // Sits on the HUD's button and not in the window, so it stays active while the window is hidden
  // and can open it again.
  auto& opener = hud.settings_button.object().Add<SettingOpen>();
  opener.setting_screen = window.object;
  opener.blackImage = hud.backdrop;
  hud.settings_button.OnClick(&opener, &SettingOpen::OpenSetting);
  window.close.OnClick(&opener, &SettingOpen::CloseSetting);

  // The rows are 128 high and start 144 apart, which leaves 16 between them.
  hub.m_toggle = AddSwitchRow<MusicToggle>(body, "music", ButtonName::setting_music_select, -34);
  hub.s_toggle = AddSwitchRow<SoundToggle>(body, "sound", ButtonName::setting_sound_select, -178);

  auto& link = body.Add<PolicyLinkOpen>();
  link.policy_link = world.Get<Application>().settings["privacy_policy_url"].As<std::string>();
  AddButton(body, "policy", Words("settings.policy"), "button_blue",
            ui::At(ui::kBottom, {0, 128}, {380, 108}), "icon_scroll")
      .Track(ButtonName::setting_policy_select, ScreenName::setting)
      .OnClick(&link, &PolicyLinkOpen::ButtonPress);

  // The two values start blank. The version's component is on the body and is given its label,
  // while the frame counter is added to the label's own object.
  body.Add<VersionShow>().text = &AddFootnote(body, "version", -130);
  AddFootnote(body, "frame_rate", 150).object().Add<FPSCounter>();
}

}  // namespace isles
