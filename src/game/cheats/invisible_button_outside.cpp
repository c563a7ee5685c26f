/*
 * Turns the HUD off and on with one press handler. Texts are disabled, while images stay enabled
 * with alpha 0, their old alpha kept in `originAlpha_` until the next press puts it back.
 */
#include "game/cheats/invisible_button_outside.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/cheats/creative_build.hpp"

namespace isles {

void InvisibleButtonOutside::OnStart() {
  object().SetActive(CreativeBuild::IsSet(&CreativeBuild::isHideUIOutside));
}

void InvisibleButtonOutside::ButtonPress() {
  // `isOn_` still holds the state before the press: if the HUD is hidden, this press shows it.
  const bool show = isOn_;
  skill_arrow->SetEnabled(show);
  jumpButton->SetActive(show);
  i_jumpButton->SetActive(!show);
  show ? ShowImages() : HideImages();
  for (const Object* root : rootObjects) {
    root->ForEachInChildren<ui::Text>([show](ui::Text& text) { text.SetEnabled(show); });
  }
  isOn_ = !isOn_;
  CreativeBuild::instance->isHideUIOutside = isOn_;
}

void InvisibleButtonOutside::HideImages() {
  for (const Object* root : rootObjects) {
    root->ForEachInChildren<ui::Image>([this](ui::Image& image) {
      // The roots must not overlap: an image met twice would be noted again with alpha 0 and stay
      // invisible after `ShowImages`.
      originAlpha_.push_back({&image, std::exchange(image.color.a, 0.0F)});
    });
  }
}

void InvisibleButtonOutside::ShowImages() {
  for (const auto& [image, alpha] : originAlpha_) {
    if (image) image->color.a = alpha;
  }
  originAlpha_.clear();
}

}  // namespace isles
