#pragma once

#include "engine/scene/component.hpp"

namespace isles {

namespace ui {
class Image;
class RectTransform;
struct Sprite;
}  // namespace ui

// The HUD's menu tab. Its big form slides off the screen's edge and the small one in, or the other
// way round; the player collapses it in combat.
class SizeTabCollapseButton final : public Component {
 public:
  // A form is out of sight when its local x equals its width.
  ui::RectTransform* minimumTab = nullptr;
  ui::RectTransform* maximumTab = nullptr;
  ui::Image* min_collapseButton_Image = nullptr;
  ui::Image* max_collapseButton_Image = nullptr;
  const ui::Sprite* in_button = nullptr;
  const ui::Sprite* out_button = nullptr;

  // While this is set the tab keeps its form.
  bool isTutorialing = false;

  // The form that it has, or is sliding to.
  bool isMinimize() const { return is_minimize_; }
  bool isSliding() const { return is_doing_animation_; }
  // Ignored during a slide.
  void PressButton();
  void Minimize();
  void Maximum();

 private:
  void OnCreate() override;
  void Slide();

  float min_start_pos_ = 0.0F;
  float max_start_pos_ = 0.0F;
  bool is_doing_animation_ = false;
  bool is_minimize_ = false;
};

}  // namespace isles
