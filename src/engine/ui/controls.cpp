/*
 * Turns pointer events into presses, clicks, flips and slider values, and tells the handlers.
 * Events count only while the control is `interactable`; setters called from code skip that check.
 * State and visuals are updated before the handlers run, so a handler reads the new value.
 */
#include "engine/ui/controls.hpp"

#include <cmath>

#include "engine/ui/image.hpp"

namespace isles::ui {

void Button::OnPointerDown(const PointerEvent& /*event*/) {
  if (interactable) on_press.Invoke();
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
  if (interactable) on_click.Invoke();
}

void Toggle::SetOn(bool on) {
  if (on == is_on_) return;
  SetOnWithoutNotice(on);
  on_value_changed.Invoke(on);
}

void Toggle::SetOnWithoutNotice(bool on) {
  is_on_ = on;
  if (on_mark != nullptr) on_mark->SetActive(on);
  if (off_mark != nullptr) off_mark->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
  if (interactable) SetOn(!is_on_);
}

void Slider::SetValue(float value) {
  // NaN equals nothing, not even itself, so it would pass the comparison below every time.
  value = std::isnan(value) ? 0.0F : Clamp01(value);
  if (value == value_) return;
  value_ = value;
  ShowValue();
  on_value_changed.Invoke(value);
}

void Slider::ShowValue() {
  if (fill != nullptr) fill->SetAnchors(fill->anchor_min(), {value_, fill->anchor_max().y});
  if (handle != nullptr) {
    handle->SetAnchors({value_, handle->anchor_min().y}, {value_, handle->anchor_max().y});
  }
  if (fill_image != nullptr) fill_image->fill_amount = value_;
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!interactable) return;
  // Anchors are fractions of the parent's rectangle, so the finger is measured there: on a track
  // from -100 to 100, local x 50 gives 0.75.
  const Object& travel = handle != nullptr ? *handle->object().parent() : object();
  const auto& track = travel.Get<RectTransform>();
  SetValue(
      InverseLerp(track.rect().min.x, track.rect().max.x, track.ScreenToLocal(event.position).x));
}

}  // namespace isles::ui
