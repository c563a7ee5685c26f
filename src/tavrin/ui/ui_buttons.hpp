#pragma once

#include <string>

#include "engine/core/handlers.hpp"
#include "engine/ui/pointer.hpp"
#include "tavrin/events/game_event.hpp"
#include "tavrin/events/reference.hpp"
#include "tavrin/ui/ui_animation.hpp"

namespace isles::tavrin {

// A button that plays Normal, Pressed and Disabled.
class UIBtn : public UIAnimationController, public ui::PointerHandler {
 public:
  explicit UIBtn(bool interactable = true) : interactable_(interactable) {}

  Handlers<> onClick;
  // Optional; raised after `onClick`.
  GameEvent* eventClick = nullptr;
  // Whether a click locks the button for `preventSpamInterval` game seconds.
  bool preventSpam = false;
  float preventSpamInterval = 0.3F;
  bool autoShowAtStart = true;

  bool Interactable() const { return interactable_ && !spam_lock_.running(); }
  void SetInteractable(bool interactable);

  void OnPointerDown(const ui::PointerEvent& event) override;
  void OnPointerUp(const ui::PointerEvent& event) override;
  void OnPointerClick(const ui::PointerEvent& event) override;
  bool WantsPresses() const override { return Interactable(); }

 private:
  void OnStart() override;
  void PlayRestingState();
  Routine SpamLock();

  bool interactable_;
  RoutineHandle spam_lock_;
};

// Also raises a fixed text at every click, interactable or not.
class UIBtnStringEvent final : public UIBtn {
 public:
  using UIBtn::UIBtn;

  TypedGameEvent<std::string>* _event = nullptr;
  std::string _value;

  void OnPointerClick(const ui::PointerEvent& event) override;
};

// Also opens a web page at every click, interactable or not.
class UIBtnURL final : public UIBtn {
 public:
  using UIBtn::UIBtn;

  std::string url;

  void OnPointerClick(const ui::PointerEvent& event) override;
};

// A switch that plays On and Off, for a flag that may be a saved variable.
class UIToggle final : public UIAnimationController, public ui::PointerHandler {
 public:
  Reference<bool> isOn;
  bool autoShowAtStart = true;

  void OnPointerClick(const ui::PointerEvent& event) override;

 private:
  void OnStart() override;
  UIAnimationStateType StateOfValue() const;
};

}  // namespace isles::tavrin
