/*
 * Turns the screen's safe area, the banner size and two height limits into anchors for a panel.
 * The setters only write `current_`; Refresh compares it with `last_` each frame, takes over what
 * changed and then applies it. ApplySafeArea reads `last_`, so the values must be taken over
 * before it runs.
 */
#include "tavrin/ui/ui_safe_area.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/input/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/rect_transform.hpp"

namespace isles::tavrin {
namespace {

constexpr float kNoticeableChange = 0.01F;

// Takes over `current` if it differs noticeably, and says so.
template <typename T>
bool Follow(T& last, const T& current) {
  // A float fills both components, so one comparison serves heights and sizes alike.
  const Vec2 change(glm::abs(current - last));
  // `last` stays put on a small change, so slow drift adds up until it is noticed.
  if (std::max(change.x, change.y) <= kNoticeableChange) return false;
  last = current;
  return true;
}

}  // namespace

void UISafeArea::OnCreate() {
  panel_ = object().Find<ui::RectTransform>();
  if (panel_ == nullptr) {
    log::Error("Cannot apply safe area - no RectTransform found on {}", object().name);
    object().Destroy();
  }
  Refresh();
}

void UISafeArea::OnBannerSizeChanged() {
  if (bannerTop || bannerBottom) current_.banner_size = bannerSize.Value();
}

void UISafeArea::AlignToWorldSpaceTopTrans(const Transform& limit) {
  current_.top = ViewportHeightOf(limit);
}

void UISafeArea::AlignToWorldSpaceBottomTrans(const Transform& limit) {
  current_.bottom = ViewportHeightOf(limit);
}

float UISafeArea::ViewportHeightOf(const Transform& limit) const {
  return world().Get<RenderScene>().MainCamera()->WorldToViewportPoint(limit.position()).y;
}

void UISafeArea::Refresh() {
  if (panel_ == nullptr) return;
  const auto& screen = world().Get<Screen>();
  bool changed = screen.safe_area() != last_safe_area_ || screen.size() != last_screen_size_;
  last_safe_area_ = screen.safe_area();
  last_screen_size_ = screen.size();
  // `|=` does not short-circuit, so each value is taken over even when an earlier one has changed.
  if (bannerTop || bannerBottom) changed |= Follow(last_.banner_size, current_.banner_size);
  changed |= Follow(last_.top, current_.top);
  changed |= Follow(last_.bottom, current_.bottom);
  if (changed) ApplySafeArea(screen.safe_area(), screen.size());
}

void UISafeArea::ApplySafeArea(Rect area, Vec2 screen) {
  if (!conformX) area = {{0.0F, area.min.y}, {screen.x, area.max.y}};
  if (!conformY) area = {{area.min.x, 0.0F}, {area.max.x, screen.y}};

  if (screen.x >= 1.0F && screen.y >= 1.0F) {
    const float banner = last_.banner_size.y;
    const float bottom = bannerBottom ? std::max(area.min.y, banner) : area.min.y;
    const float top = bannerTop ? std::min(area.max.y, screen.y - banner) : area.max.y;
    // On a screen 2000 high, a safe area from 100 and a bottom banner of 200 give 200 / 2000 =
    // 0.1; a bottom limit of 0.15 would still win, as the tighter bound counts.
    const Vec2 min(area.min.x / screen.x, std::max(bottom / screen.y, last_.bottom));
    const Vec2 max(area.max.x / screen.x, std::min(top / screen.y, last_.top));
    // A negative anchor leaves the panel where it was.
    if (std::min({min.x, min.y, max.x, max.y}) >= 0.0F) panel_->SetAnchors(min, max);
  }
  if (logging) {
    log::Info("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}",
              object().name, area.min.x, area.min.y, area.size().x, area.size().y, screen.x,
              screen.y);
  }
}

}  // namespace isles::tavrin
