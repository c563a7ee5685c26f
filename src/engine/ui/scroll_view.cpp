/*
 * Slides the content by setting its anchored height. While a finger holds it, OnDrag sets the
 * offset and OnLateFrame measures the speed; once `finger_` is empty, Glide uses that speed to
 * coast or to spring back.
 */
#include "engine/ui/scroll_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/graphic.hpp"

namespace isles::ui {
namespace {

constexpr float kSpeedLeftAfterOneSecond = 0.1F;
constexpr float kRestSpeed = 5.0F;
constexpr float kRestDistance = 0.1F;
constexpr float kSpringSeconds = 0.1F;
// The share of a finger's move that the content follows beyond its ends.
constexpr float kStretch = 0.35F;
// How quickly the measured speed follows the finger's, per second.
constexpr float kSpeedResponse = 20.0F;

}  // namespace

void ScrollView::SetOffset(float offset) {
  content->SetAnchoredPosition({content->anchored_position().x, offset});
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  finger_ = event.pointer_id;
  velocity_ = 0.0F;
  last_offset_ = offset();
  // Uses the finger's place before this move, so the first OnDrag makes up the distance that it
  // took to begin.
  grip_ = offset() - view().ScreenToLocal(event.position - event.delta).y;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (finger_ != event.pointer_id) return;
  const float pulled = grip_ + view().ScreenToLocal(event.position).y;
  // With an end at 200, a pull to 240 overshoots by 40 and shows 240 - 40 * 0.65 = 214.
  SetOffset(pulled - Overshoot(pulled) * (1.0F - kStretch));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (finger_ == event.pointer_id) finger_.reset();
}

void ScrollView::OnLateFrame() {
  const float seconds = clock().real_delta_time();
  if (seconds <= 0.0F) return;
  if (finger_) {
    const float moved = offset() - std::exchange(last_offset_, offset());
    velocity_ = Lerp(velocity_, moved / seconds, kSpeedResponse * seconds);
  } else {
    Glide(seconds);
  }
  if (thumb != nullptr) ShowThumb();
}

float ScrollView::Overshoot(float offset) const {
  // Negative before the start, positive past the end. Content shorter than the view has 0 as its
  // only resting offset.
  return offset - std::clamp(offset, 0.0F, std::max(content->height() - view().height(), 0.0F));
}

void ScrollView::Glide(float seconds) {
  const float now = offset();
  const float overshoot = Overshoot(now);
  if (std::abs(overshoot) > kRestDistance) {
    SetOffset(SmoothDamp(now, now - overshoot, velocity_, kSpringSeconds, seconds));
  } else if (std::abs(velocity_) > kRestSpeed) {
    // The power makes the slowing independent of the frame rate: two half seconds leave as much
    // speed as one whole.
    velocity_ *= std::pow(kSpeedLeftAfterOneSecond, seconds);
    SetOffset(now + velocity_ * seconds);
  }
}

void ScrollView::ShowThumb() {
  const float height = content->height();
  const bool scrolls = height > view().height();
  if (scrolls != thumb->object().active_self()) thumb->object().SetActive(scrolls);
  if (!scrolls) return;
  // With content 400 high, a view of 100 and an offset of 100, the thumb spans 0.5 to 0.75 of its
  // parent.
  const float top = Clamp01(1.0F - offset() / height);
  const float bottom = Clamp01(1.0F - (offset() + view().height()) / height);
  if (top == thumb->anchor_max().y && bottom == thumb->anchor_min().y) return;
  thumb->SetAnchors({thumb->anchor_min().x, bottom}, {thumb->anchor_max().x, top});
}

ScrollView& AddScrollView(Object& parent, std::string name, const Placement& placement) {
  Object& object = AddRect(parent, std::move(name), placement).object();
  object.Add<Mask>();
  object.Add<HitArea>();
  auto& view = object.Add<ScrollView>();
  // Anchored to both top corners with its pivot on the top edge, the content follows the view's
  // width and grows downward.
  view.content = &AddRect(object, "Content", {kTopLeft, kTopRight, kTop});
  return view;
}

}  // namespace isles::ui
