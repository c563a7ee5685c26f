#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "engine/ui/pointer.hpp"

namespace isles {

class TutorialManager;
namespace ui {
class Image;
}

// Shrinks and darkens, while it is held, a control that the tutorials point at: on real time during
// a tutorial, on game time otherwise.
class SmallerBiggerWhenPause final : public Component, public ui::PointerHandler {
 public:
  TutorialManager* tutorialManager = nullptr;
  // What shrinks; its own object when not set.
  Object* selfTransform = nullptr;
  // What darkens. They end up white.
  std::vector<ui::Image*> images;
  // The scale is multiplied by the first during a tutorial, and loses the second otherwise.
  float minus_percent_scale = 0.9F;
  float minus_scale = 0.1F;
  float duration = 0.2F;
  Color target_color{0.4F, 0.4F, 0.4F, 1.0F};

  void OnPointerDown(const ui::PointerEvent& event) override;
  void OnPointerUp(const ui::PointerEvent& event) override;
  bool WantsPresses() const override { return false; }

 private:
  void OnStart() override { origin_scale_ = target().transform().local_scale(); }

  Object& target() const { return selfTransform != nullptr ? *selfTransform : object(); }
  void TweenTo(const Vec3& scale, const Color& color);

  Vec3 origin_scale_{1.0F};
  // What the last press started from.
  Vec3 temp_scale_{1.0F};
};

}  // namespace isles
