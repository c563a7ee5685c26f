#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/pointer.hpp"

// How controls answer a finger. The tweens run on real time, so they play in a frozen game too.
namespace isles {

namespace ui {
class Image;
}

// Shrinks and darkens a control while it is held.
class ButtonSmallerBiggerClickEffect : public Component {
 public:
  // What shrinks; its own object when not set.
  Object* selfTransform = nullptr;
  // What darkens. They end up white.
  std::vector<ui::Image*> images;
  float minus_scale = 0.1F;
  float duration = 0.2F;
  Color target_color{0.4F, 0.4F, 0.4F, 1.0F};

  void ButtonDown() { Press(); }
  void ButtonUp() { TweenTo(origin_scale_, kWhite); }
  void ButtonOneshotPlayEffect();

 private:
  void OnStart() override { origin_scale_ = target().transform().local_scale(); }

  Object& target() const { return selfTransform != nullptr ? *selfTransform : object(); }
  Tween Press() { return TweenTo(origin_scale_ - minus_scale, target_color); }
  Tween TweenTo(const Vec3& scale, const Color& color);

  Vec3 origin_scale_{1.0F};
};

// The same, worked by the finger on its own object.
class ButtonSmallerBiggerClickEffectEventSystem final : public ButtonSmallerBiggerClickEffect,
                                                        public ui::PointerHandler {
 public:
  void OnPointerDown(const ui::PointerEvent& /*event*/) override { ButtonDown(); }
  void OnPointerUp(const ui::PointerEvent& /*event*/) override { ButtonUp(); }
  bool WantsPresses() const override { return false; }
};

// Shows a cover over a control while it is held.
class ButtonAttackEffect final : public Component {
 public:
  Object* cover_image = nullptr;

  void ButtonDown() { cover_image->SetActive(true); }
  void ButtonUp() { cover_image->SetActive(false); }
  void ButtonOneshotPlayEffect() { StartRoutine(Flash()); }

 private:
  Routine Flash();
};

// On release two white images, one after the other, grow, fade and snap back.
class ButtonExplodeTwiceColorEffect final : public Component {
 public:
  ui::Image* image_white_first = nullptr;
  ui::Image* image_white_second = nullptr;
  float duration = 0.5F;
  float max_scale_plus = 0.6F;

  void ButtonUp() { StartRoutine(BurstTwice()); }

 private:
  void OnStart() override;
  Routine BurstTwice();
  void Burst(ui::Image& image);

  Vec3 origin_scale_{1.0F};
  Color origin_color_ = kWhite;
  // Of each image, the bursts under way: it shows while there are any.
  std::array<int, 2> bursts_{};
};

}  // namespace isles
