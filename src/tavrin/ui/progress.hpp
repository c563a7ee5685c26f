#pragma once

#include <vector>

#include "engine/core/handlers.hpp"
#include "engine/scene/component.hpp"

namespace isles::ui {
class Image;
}

namespace isles::tavrin {

// How far one piece of work has come, from 0 to 1. It is 0 when it starts.
class Progress final : public Component {
 public:
  Handlers<float> onValueChanged;

  float Value() const { return value_; }
  // Ignores a value out of range, and announces any other, changed or not.
  void SetValue(float value);

 private:
  void OnStart() override { SetValue(0.0F); }

  float value_ = 0.0F;
};

// While it is enabled, announces the mean of its members whenever one of them is set.
class ProgressGroup final : public Component {
 public:
  std::vector<Ref<Progress>> progresses;
  Handlers<float> onValueChanged;

  // 0 without members.
  float Value() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Shows a group's progress while it is enabled, and 0 when it starts.
class UIProgress : public Component {
 public:
  Ref<ProgressGroup> progressGroup;

  virtual void SetValue(float value) = 0;

 private:
  void OnStart() override { SetValue(0.0F); }
  void OnEnable() override;
  void OnDisable() override;
};

class UIProgressLine final : public UIProgress {
 public:
  ui::Image* filledImage = nullptr;

  void SetValue(float value) override;
};

// A row of steps, of which the first is always shown.
class UIProgressStaticElements final : public UIProgress {
 public:
  std::vector<Object*> elements;

  void SetValue(float value) override;
};

}  // namespace isles::tavrin
