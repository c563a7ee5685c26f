#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/pointer.hpp"

namespace isles {

// The backdrop behind every screen: it blurs and dims the game and hides the quest marker. Each
// time it goes away, the hub may show an interstitial. It hides itself when it is created.
class BlackImageClick final : public Component, public ui::PointerHandler {
 public:
  Object* gold_popup = nullptr;
  // Each of these may be absent.
  Object* maximumQuestPopup = nullptr;
  Object* maximumQuestSuggestPopup = nullptr;
  Object* questIndicatorObject = nullptr;

  void TurnOnBlackImage(bool isOnGoldPopup);
  void TurnOffBlackImage();

  // These leave the quest marker and the gold panel as they are.
  void TurnOffMaxmiumQuestPopup() { CloseWith(maximumQuestPopup); }
  void TurnOffMaxmiumQuestSuggestPopup() { CloseWith(maximumQuestSuggestPopup); }
  void TurnOffQuestPopups();

  // A tap closes the quest popups, and nothing else.
  void OnPointerClick(const ui::PointerEvent& event) override;
  bool WantsPresses() const override;

 private:
  void OnCreate() override { object().SetActive(false); }
  void OnDisable() override;
  void CloseWith(Object* popup);

  bool is_last_quest_indicator_enable_ = false;
};

// Opens and closes a screen over the backdrop.
class ScreenOpener : public Component {
 public:
  BlackImageClick* blackImage = nullptr;

 protected:
  void Open(Object& screen, bool with_gold) const;
  void Close(Object& screen) const;
};

class SettingOpen final : public ScreenOpener {
 public:
  Object* setting_screen = nullptr;

  void OpenSetting() { Open(*setting_screen, false); }
  void CloseSetting() { Close(*setting_screen); }
};

}  // namespace isles
