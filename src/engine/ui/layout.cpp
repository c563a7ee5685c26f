/*
 * Positions the children of layout objects during the world's layout phase. Enabled layouts
 * register in a shared list and run in the order in which they were enabled. Arrange gathers the
 * active children, asks Measure for the size of their block, aligns that block in the padded
 * rectangle and has Fill place each child.
 */
#include "engine/ui/layout.hpp"

#include <algorithm>

#include "engine/scene/world.hpp"

namespace isles::ui {
namespace {

// The system that runs the enabled layouts.
struct Layouts {
  explicit Layouts(World& world) {
    world.Schedule(Phase::kLayout, [this](float) {
      // Arrange must not enable or disable a layout, as that would change the list being walked.
      for (Layout* layout : enabled) layout->Arrange();
    });
  }

  std::vector<Layout*> enabled;
};

}  // namespace

void Layout::OnEnable() { world().Get<Layouts>().enabled.push_back(this); }

void Layout::OnDisable() { std::erase(world().Get<Layouts>().enabled, this); }

void Layout::Arrange() {
  children_.clear();
  for (const Object* child : object().children()) {
    auto* rect = child->active_self() ? child->Find<RectTransform>() : nullptr;
    if (rect != nullptr) children_.push_back(rect);
  }
  // Measuring no children would give a negative size, as one spacing is always taken off.
  if (children_.empty()) return;

  const Rect whole = object().Get<RectTransform>().rect();
  const Rect room{whole.min + Vec2(padding.x, padding.y), whole.max - Vec2(padding.z, padding.w)};
  const Vec2 size = Measure(children_);
  // Alignment shares out the spare room: 200 of room, a block of 120 and 0.5 start it 40 in.
  const Vec2 corner = room.min + (room.size() - size) * alignment;
  Fill(children_, {corner, corner + size});
}

void Layout::Put(RectTransform& child, Vec2 bottom_left) {
  const Vec3 position(bottom_left - child.rect().min, 0.0F);
  if (position != child.transform().local_position()) child.transform().SetLocalPosition(position);
}

Vec2 GridLayout::Measure(std::span<RectTransform* const> children) const {
  // Rounds the rows up: 7 children in 3 columns make (7 + 2) / 3 = 3. `columns` must be positive.
  const Vec2 cells(columns, (std::ssize(children) + columns - 1) / columns);
  return cells * (cell_size + spacing) - spacing;
}

void GridLayout::Fill(std::span<RectTransform* const> children, const Rect& block) const {
  const Vec2 first(block.min.x, block.max.y - cell_size.y);
  int index = 0;
  for (RectTransform* child : children) {
    // Sized before Put, which reads the child's rectangle.
    child->SetSize(cell_size);
    Put(*child, first + Vec2(index % columns, -(index / columns)) * (cell_size + spacing));
    ++index;
  }
}

Vec2 RowLayout::Measure(std::span<RectTransform* const> children) const {
  // Cancels the gap added before the first child: widths 50 and 30 with spacing 10 give 90.
  Vec2 size(-spacing, 0.0F);
  for (const RectTransform* child : children) {
    size = {size.x + spacing + child->width(), std::max(size.y, child->height())};
  }
  return size;
}

void RowLayout::Fill(std::span<RectTransform* const> children, const Rect& block) const {
  float x = block.min.x;
  for (RectTransform* child : children) {
    Put(*child, {x, block.min.y + (block.size().y - child->height()) * alignment.y});
    x += child->width() + spacing;
  }
}

}  // namespace isles::ui
