/*
 * Carries progress from single pieces of work to the display: setting a `Progress` makes the
 * enabled groups that hold it announce their new mean, which the displays then show. Links are
 * made on enabling and removed on disabling, by the `this` they were added with.
 */
#include "tavrin/ui/progress.hpp"

#include <cmath>

#include "engine/ui/image.hpp"

namespace isles::tavrin {

void Progress::SetValue(float value) {
  // Also refuses NaN, which fails every comparison.
  if (value < 0.0F || value > 1.0F || std::isnan(value)) return;
  // Stored before it is announced, because a group's handler reads `Value()` again instead of
  // using the argument.
  value_ = value;
  onValueChanged.Invoke(value);
}

// A null member counts as 0 but still divides: 1 and a null give 0.5.
float ProgressGroup::Value() const {
  if (progresses.empty()) return 0.0F;
  float sum = 0.0F;
  for (const Progress* progress : progresses) sum += progress != nullptr ? progress->Value() : 0.0F;
  return sum / static_cast<float>(progresses.size());
}

void ProgressGroup::OnEnable() {
  for (Progress* progress : progresses) {
    if (progress == nullptr) continue;
    progress->onValueChanged.Add(this, [this](float) { onValueChanged.Invoke(Value()); });
  }
}

void ProgressGroup::OnDisable() {
  for (Progress* progress : progresses) {
    if (progress != nullptr) progress->onValueChanged.RemoveAllOf(this);
  }
}

void UIProgress::OnEnable() {
  if (progressGroup) progressGroup->onValueChanged.Add(this, &UIProgress::SetValue);
}

void UIProgress::OnDisable() {
  if (progressGroup) progressGroup->onValueChanged.RemoveAllOf(this);
}

void UIProgressLine::SetValue(float value) { filledImage->fill_amount = value; }

void UIProgressStaticElements::SetValue(float value) {
  if (elements.empty()) return;
  // With 4 elements a step is 0.25: 0.5 gives 2 and shows the first three, and 1 gives 4, past the
  // last index, and shows all.
  const int last_shown = ToInt(value / (1.0F / static_cast<float>(elements.size())));
  int index = 0;
  for (Object* element : elements) element->SetActive(index++ <= last_shown);
}

}  // namespace isles::tavrin
