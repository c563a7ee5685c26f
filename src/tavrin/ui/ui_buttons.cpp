/*
 * Turns pointer events into button animations and click notifications. Presses and releases play a
 * state only while the button is interactable; an accepted click runs the handlers, starts the
 * optional lock and then raises the event. While the lock's routine runs, Interactable() is false
 * although `interactable_` stays as it was. The toggle flips its flag at each click and plays the
 * state that the flag then has.
 */
#include "tavrin/ui/ui_buttons.hpp"

#include "engine/scene/world.hpp"
#include "services/services.hpp"

namespace isles::tavrin {

void UIBtn::OnStart() {
  if (autoShowAtStart) PlayRestingState();
}

void UIBtn::SetInteractable(bool interactable) {
  if (interactable == Interactable()) return;
  interactable_ = interactable;
  // Ends a lock still in progress, so a button enabled during it takes clicks at once.
  spam_lock_.Stop();
  PlayRestingState();
}

void UIBtn::PlayRestingState() {
  Play(interactable_ ? UIAnimationStateType::Normal : UIAnimationStateType::Disabled);
}

void UIBtn::OnPointerDown(const ui::PointerEvent& /*event*/) {
  if (Interactable()) Play(UIAnimationStateType::Pressed);
}

void UIBtn::OnPointerUp(const ui::PointerEvent& /*event*/) {
  if (Interactable()) Play(UIAnimationStateType::Normal);
}

void UIBtn::OnPointerClick(const ui::PointerEvent& /*event*/) {
  if (!Interactable()) return;
  onClick.Invoke();
  // Interactable() is already false when `eventClick` is raised, but not yet while the `onClick`
  // handlers run.
  if (preventSpam) spam_lock_ = StartRoutine(SpamLock());
  if (eventClick != nullptr) eventClick->Raise();
}

// The lock is the running routine itself, so hiding the button cannot leave it locked for good.
Routine UIBtn::SpamLock() {
  co_await Seconds(preventSpamInterval);
  interactable_ = true;
}

void UIBtnStringEvent::OnPointerClick(const ui::PointerEvent& event) {
  UIBtn::OnPointerClick(event);
  if (_event != nullptr) _event->Raise(_value);
}

void UIBtnURL::OnPointerClick(const ui::PointerEvent& event) {
  UIBtn::OnPointerClick(event);
  if (!url.empty()) world().Get<services::Services>().browser->Open(url);
}

void UIToggle::OnStart() {
  if (autoShowAtStart) StateImmediately(StateOfValue());
}

void UIToggle::OnPointerClick(const ui::PointerEvent& /*event*/) {
  isOn.Assign(!isOn.Value());
  Play(StateOfValue());
}

UIAnimationStateType UIToggle::StateOfValue() const {
  return isOn.Value() ? UIAnimationStateType::On : UIAnimationStateType::Off;
}

}  // namespace isles::tavrin
