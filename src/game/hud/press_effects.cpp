/*
 * Animates presses in three ways: a shrink with a tint, a timed cover, and a double burst of white
 * images. The first returns to the scale saved at start, and the bursts restore the scale and
 * colour saved from the first image. Repeated bursts share a counter for each image, which decides
 * when it is switched off.
 */
#include "game/hud/press_effects.hpp"

#include "engine/ui/image.hpp"

namespace isles {
namespace {
constexpr float kFlashSeconds = 0.2F;
constexpr float kSecondBurstSeconds = 0.2F;
constexpr Color kTransparent{1.0F, 1.0F, 1.0F, 0.0F};
}  // namespace

void ButtonSmallerBiggerClickEffect::ButtonOneshotPlayEffect() {
  Press().OnComplete([this] { ButtonUp(); });
}

// Returns the scale tween alone, so a completion callback set on it runs once however many images
// are tinted.
Tween ButtonSmallerBiggerClickEffect::TweenTo(const Vec3& scale, const Color& color) {
  for (ui::Image* image : images) tween::Tint(*image, color, duration).SetRealTime();
  return tween::Scale(target(), scale, duration).SetRealTime();
}

Routine ButtonAttackEffect::Flash() {
  ButtonDown();
  co_await Seconds(kFlashSeconds);
  ButtonUp();
}

// At rest the images lie behind the button, where drawing them would only cost time, so they are
// off but while they burst.
void ButtonExplodeTwiceColorEffect::OnStart() {
  origin_scale_ = image_white_first->transform().local_scale();
  origin_color_ = image_white_first->color;
  image_white_first->SetEnabled(false);
  image_white_second->SetEnabled(false);
}

Routine ButtonExplodeTwiceColorEffect::BurstTwice() {
  Burst(*image_white_first);
  co_await Seconds(kSecondBurstSeconds);
  Burst(*image_white_second);
}

void ButtonExplodeTwiceColorEffect::Burst(ui::Image& image) {
  // The counter lets bursts of one image overlap. With a duration of 0.5, bursts begun at 0 and
  // 0.3 seconds make it 2; the end at 0.5 leaves 1 and the image on, and the end at 0.8 turns it
  // off.
  int& bursts = bursts_[&image == image_white_second ? 1 : 0];
  ++bursts;
  image.SetEnabled(true);
  tween::Tint(image, kTransparent, duration).SetRealTime();
  tween::Scale(image.object(), origin_scale_ + max_scale_plus, duration)
      .SetRealTime()
      .OnComplete([&image, &bursts, scale = origin_scale_, color = origin_color_] {
        image.transform().SetLocalScale(scale);
        image.color = color;
        if (--bursts == 0) image.SetEnabled(false);
      });
}

}  // namespace isles
