#pragma once

#include <span>
#include <vector>

#include "engine/ui/rect_transform.hpp"

namespace isles::ui {

// Places the shown children of its rectangle at the end of every frame in which it is enabled, also
// while the world is paused. Disabled, it leaves them where they are.
class Layout : public Component {
 public:
  // Where the children gather when they do not fill the rectangle.
  Vec2 alignment = kTopLeft;
  // Kept free at the left, bottom, right and top.
  Vec4 padding{0.0F};

  // Does it now.
  void Arrange();

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // The room that `children` take.
  virtual Vec2 Measure(std::span<RectTransform* const> children) const = 0;
  virtual void Fill(std::span<RectTransform* const> children, const Rect& block) const = 0;
  static void Put(RectTransform& child, Vec2 bottom_left);

 private:
  std::vector<RectTransform*> children_;
};

// Rows of equal cells, from the top left. It gives each child the size of a cell.
class GridLayout final : public Layout {
 public:
  Vec2 cell_size{100.0F};
  Vec2 spacing{0.0F};
  int columns = 1;

 private:
  Vec2 Measure(std::span<RectTransform* const> children) const override;
  void Fill(std::span<RectTransform* const> children, const Rect& block) const override;
};

// One row, from left to right. The children keep their sizes.
class RowLayout final : public Layout {
 public:
  RowLayout() { alignment = kCenter; }

  float spacing = 0.0F;

 private:
  Vec2 Measure(std::span<RectTransform* const> children) const override;
  void Fill(std::span<RectTransform* const> children, const Rect& block) const override;
};

}  // namespace isles::ui
