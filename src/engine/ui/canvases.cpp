/*
 * Keeps the enabled canvases in one list from back to front, which serves fitting, drawing and
 * finding what a finger meets. World canvases come first, so those on the screen form the tail
 * that `on_screen` cuts off. Drawing takes the list forwards and `Raycast` backwards, so that what
 * is seen on top is met first.
 */
#include "engine/ui/canvases.hpp"

#include <algorithm>
#include <limits>

#include "engine/render/render_scene.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/font.hpp"

namespace isles::ui {
namespace {

int OrderOf(const Canvas* canvas) {
  // The cast holds only while `ScreenCanvas` is the one kind that says it is on the screen.
  return canvas->on_screen() ? static_cast<const ScreenCanvas*>(canvas)->order()
                             : std::numeric_limits<int>::min();
}

void FitScreen(Canvas& canvas) {
  if (canvas.on_screen()) static_cast<ScreenCanvas&>(canvas).FitScreen();
}

bool Stops(const PlacedGraphic& placed, Vec2 point) {
  // The clip is tested in the canvas's space, but the graphic's shape in its own, hence the
  // inverse.
  return placed.blocks_raycasts && placed.graphic->raycast_target && placed.clip.Contains(point) &&
         placed.graphic->IsHitAt(placed.to_canvas.InversePoint(point));
}

}  // namespace

const PlacedGraphic* FrontmostAt(std::span<const PlacedGraphic> graphics, Vec2 point,
                                 const Object* ignored) {
  for (auto placed = graphics.rbegin(); placed != graphics.rend(); ++placed) {
    if (!Stops(*placed, point)) continue;
    // An ignored graphic does not end the search, so a dragged object can find what lies beneath
    // it.
    if (ignored == nullptr || !placed->graphic->object().IsWithin(*ignored)) return &*placed;
  }
  return nullptr;
}

Canvases::Canvases(World& world) {
  world.Get<Font>();  // A missing font is to stop the start, not the first label.
  world.Get<RenderScene>().AddOverlay(*this);
  // Refits in the input phase of each frame, so a resized window is noticed without an event.
  world.Schedule(Phase::kInput, [this](float) {
    for (Canvas* canvas : on_screen()) FitScreen(*canvas);
  });
}

void Canvases::Add(Canvas& canvas) {
  FitScreen(canvas);
  // Goes behind its equals in the list: with orders 0, 0 and 5, another 0 becomes the third and
  // lies over the first two.
  canvases_.insert(std::ranges::upper_bound(canvases_, OrderOf(&canvas), {}, OrderOf), &canvas);
}

void Canvases::Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

std::span<Canvas* const> Canvases::on_screen() const {
  // The binary search relies on the order that `Add` keeps.
  return {std::ranges::partition_point(canvases_, std::not_fn(&Canvas::on_screen)),
          canvases_.end()};
}

Canvases::Hit Canvases::Raycast(Vec2 pixel, const Object* ignored) const {
  for (auto canvas = canvases_.rbegin(); canvas != canvases_.rend(); ++canvas) {
    // A canvas that takes no pointers, or that the pixel does not meet, lets the search go on
    // behind it.
    const auto point = (*canvas)->takes_pointers() ? (*canvas)->FromScreen(pixel) : std::nullopt;
    if (!point) continue;
    (*canvas)->Collect(graphics_);
    if (const PlacedGraphic* placed = FrontmostAt(graphics_, *point, ignored)) {
      // Copied out of the entry, because the next `Collect` refills the shared buffer it points
      // into.
      return {placed->graphic, placed->interactable};
    }
  }
  return {};
}

void Canvases::DrawOverlay(BatchSink& sink) const {
  // Screen canvases collect their graphics in pixels already, so the matrix changes nothing.
  painter_.Paint(on_screen(), Mat4(1.0F), /*depth_test=*/false, sink);
}

void Canvases::DrawInWorld(const WorldCanvas& canvas, BatchSink& sink) const {
  const Canvas* const alone[] = {&canvas};
  painter_.Paint(alone, canvas.transform().matrix(), canvas.depth_test, sink);
}

}  // namespace isles::ui
