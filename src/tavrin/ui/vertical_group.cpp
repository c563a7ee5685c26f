/*
 * Stacks the active children of a rectangle from top to bottom. Align measures the height left
 * free, lets the subclass's Share split it into gaps, and AlignByDetail places the children with
 * them. Only the local y of a child changes.
 */
#include "tavrin/ui/vertical_group.hpp"

#include "engine/core/log.hpp"
#include "engine/ui/rect_transform.hpp"

namespace isles::tavrin {

std::vector<ui::RectTransform*> TAlign::GetChildrenRectTransforms(const ui::RectTransform& rect) {
  std::vector<ui::RectTransform*> rects;
  for (const Object* child : rect.object().children()) {
    auto* found = child->Find<ui::RectTransform>();
    if (found != nullptr && child->active()) rects.push_back(found);
  }
  return rects;
}

void TAlign::Align(const ui::RectTransform& rect) const {
  const std::vector<ui::RectTransform*> children = GetChildrenRectTransforms(rect);
  if (children.empty()) return;
  // Goes negative when the children are taller than the rectangle; the gaps computed from it can
  // then be negative and the children overlap.
  float free = rect.height();
  for (const ui::RectTransform* child : children) free -= child->height();
  const Gaps gaps = Share(free, static_cast<float>(children.size()));
  AlignByDetail(rect, gaps.spacing, gaps.top, gaps.bottom);
}

void TAlign::AlignByDetail(const ui::RectTransform& rect, float spacing, float paddingTop,
                           float paddingBottom) const {
  if (logging) {
    log::Info("AlignByDetail spacing: {}, paddingTop: {}, paddingBottom: {}", spacing, paddingTop,
              paddingBottom);
  }
  // Local y counts from the rectangle's centre, so its top edge is at half the height.
  float top = rect.height() / 2.0F - paddingTop;
  for (const ui::RectTransform* child : GetChildrenRectTransforms(rect)) {
    Vec3 position = child->transform().local_position();
    position.y = top - child->height() / 2.0F;
    child->transform().SetLocalPosition(position);
    top -= child->height() + spacing;
  }
}

TAlign::Gaps AlignCenter::Share(float free, float count) const {
  // With 60 free, a spacing of 10 and three children, the two gaps take 20 and each end gets 20.
  const float padding = (free - spacing * (count - 1.0F)) / 2.0F;
  return {spacing, padding, padding};
}

TAlign::Gaps AlignSpaceBetween::Share(float free, float count) const {
  const float between = free - paddingTop - paddingBottom;
  // A single child has no gap to share, and the test avoids dividing by zero.
  return {count > 1.0F ? between / (count - 1.0F) : 0.0F, paddingTop, paddingBottom};
}

TAlign::Gaps AlignAround::Share(float free, float count) const {
  const float gap = free / (count + 1.0F);
  return {gap, gap, gap};
}

TAlign::Gaps AlignEvenly::Share(float free, float count) const {
  // With 60 free and three children, the gaps are 20 and the ends 10.
  const float gap = free / count;
  return {gap, gap / 2.0F, gap / 2.0F};
}

void UIVerticalGroup::Align() const { alignCmd->Align(object().Get<ui::RectTransform>()); }

}  // namespace isles::tavrin
