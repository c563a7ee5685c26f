#pragma once

#include <functional>

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace isles {

namespace ui {
class Image;
struct Sprite;
}  // namespace ui

// Slides the quest panel off the screen's edge and back. It is built expanded, starts collapsed,
// and shares its object with the `UI_Quest`.
class CollapseMission final : public Component {
 public:
  // The rod and the paper, and the local x of each when collapsed.
  Object* end = nullptr;
  Object* middle = nullptr;
  float end_end_pos = 610.0F;
  float scroll_middle_end_pos = -567.0F;

  // The button, and its local x when collapsed and when expanded.
  Object* collapse_btn = nullptr;
  float arrow_start_pos = 0.0F;
  float arrow_end_pos = 0.0F;
  ui::Image* collapse_btn_image = nullptr;
  const ui::Sprite* in_button = nullptr;
  const ui::Sprite* out_button = nullptr;

  // What is shown when collapsed, and when expanded.
  Object* Quest_0 = nullptr;
  Object* Quest_1 = nullptr;

  bool isMinimize() const { return is_minimize_; }
  // Ignored during a slide.
  void CollapsePress();
  // Slides out and in again to show a change, whatever it was doing.
  void ReCollapseMission();

 private:
  void OnCreate() override;

  void Expand();
  void Collapse(std::function<void()> then);
  void Slide(float end_x, float middle_x, float button_x, std::function<void()> then);
  void ShowContents(bool expanded) const;
  Routine ExpandSoon();

  float end_start_pos_ = 0.0F;
  float scroll_middle_start_pos_ = 0.0F;
  bool is_doing_animation_ = false;
  bool is_minimize_ = true;
  TweenGroup slide_;
};

}  // namespace isles
