#pragma once

#include "engine/core/handlers.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/pointer.hpp"

namespace isles::ui {

class Image;
class RectTransform;

// Something that a finger works. It is touched through the graphics on and below its object.
class Control : public Component, public PointerHandler {
 public:
  bool interactable = true;

  bool WantsPresses() const override { return interactable; }
};

class Button final : public Control {
 public:
  Handlers<> on_click;
  // As the finger lands, for what must not wait for it to lift.
  Handlers<> on_press;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
};

// Flips at each click.
class Toggle final : public Control {
 public:
  // Optional: shown while it is on, and while it is off.
  Object* on_mark = nullptr;
  Object* off_mark = nullptr;
  // Whether a click or code changed it.
  Handlers<bool> on_value_changed;

  bool is_on() const { return is_on_; }
  void SetOn(bool on);
  void SetOnWithoutNotice(bool on);

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnCreate() override { SetOnWithoutNotice(is_on_); }

  bool is_on_ = false;
};

// A value from 0 to 1, from left to right. One that is not `interactable` is a bar.
class Slider final : public Control, public DragHandler {
 public:
  // Each is optional. The right anchor of `fill` and both anchors of `handle` are set to the value,
  // so their parents mark the travel; `fill_image` is uncovered by it instead.
  RectTransform* fill = nullptr;
  RectTransform* handle = nullptr;
  Image* fill_image = nullptr;
  // Whether a finger or code changed it.
  Handlers<float> on_value_changed;

  float value() const { return value_; }
  // Held to the range.
  void SetValue(float value);

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  bool DragsAtOnce() const override { return true; }

 private:
  void OnCreate() override { ShowValue(); }
  void ShowValue();

  float value_ = 0.0F;
};

}  // namespace isles::ui
