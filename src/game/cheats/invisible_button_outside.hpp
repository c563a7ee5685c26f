#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace isles {

namespace ui {
class Image;
}

// Hides the HUD for screen capture, and shows it again. Hidden controls still work. Its own object
// is an invisible button, which is there only in a build that starts with `isHideUIOutside`.
class InvisibleButtonOutside final : public Component {
 public:
  std::vector<Object*> rootObjects;
  // What draws the aim arrow.
  Component* skill_arrow = nullptr;
  // The jump button's press effect would show it again, so an invisible one stands in.
  Object* jumpButton = nullptr;
  Object* i_jumpButton = nullptr;

  void ButtonPress();

 private:
  struct OriginAlpha {
    Ref<ui::Image> image;
    float alpha = 1.0F;
  };

  void OnStart() override;
  void HideImages();
  void ShowImages();

  // The HUD is hidden.
  bool isOn_ = false;
  std::vector<OriginAlpha> originAlpha_;
};

}  // namespace isles
