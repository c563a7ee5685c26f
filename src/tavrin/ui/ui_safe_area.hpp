#pragma once

#include "engine/scene/component.hpp"
#include "tavrin/events/reference.hpp"

namespace isles::ui {
class RectTransform;
}

namespace isles::tavrin {

// Anchors a panel, whose parent covers the screen, inside the screen's safe area, clear of the
// banner ad and of two optional limits in the world. It looks every frame and acts on a change.
class UISafeArea final : public Component {
 public:
  bool conformX = true;
  bool conformY = true;
  bool logging = false;
  bool bannerTop = false;
  bool bannerBottom = true;
  // In pixels.
  Reference<Vec2> bannerSize;

  // To be bound to the change of the banner's size.
  void OnBannerSizeChanged();
  // The panel stays below, or above, the height at which the main camera sees `limit` now.
  void AlignToWorldSpaceTopTrans(const Transform& limit);
  void AlignToWorldSpaceBottomTrans(const Transform& limit);

 private:
  struct Limits {
    Vec2 banner_size{0.0F};
    // As fractions of the screen's height.
    float top = 1.0F;
    float bottom = 0.0F;
  };

  void OnCreate() override;
  void OnStart() override { OnBannerSizeChanged(); }
  void OnFrame() override { Refresh(); }

  void Refresh();
  void ApplySafeArea(Rect area, Vec2 screen);
  float ViewportHeightOf(const Transform& limit) const;

  ui::RectTransform* panel_ = nullptr;
  Rect last_safe_area_{};
  // Its shape gives the orientation too. No screen has this size, so the first check applies.
  Vec2 last_screen_size_{-1.0F};
  Limits last_;
  Limits current_;
};

}  // namespace isles::tavrin
