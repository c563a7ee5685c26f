#pragma once

#include <span>
#include <vector>

#include "engine/render/batch.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/painter.hpp"

namespace isles::ui {

// The system that knows the enabled canvases: it fits those on the screen to it, draws them, and
// finds what lies under a pixel.
class Canvases final : public Overlay {
 public:
  struct Hit {
    Graphic* graphic = nullptr;
    // False below a canvas group that is not.
    bool interactable = false;
  };

  explicit Canvases(World& world);

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  // From the back to the front: those in the world, then those on the screen.
  std::span<Canvas* const> all() const { return canvases_; }

  // The frontmost graphic that stops a finger at `pixel`, leaving out any within `ignored`.
  Hit Raycast(Vec2 pixel, const Object* ignored = nullptr) const;

  void DrawOverlay(BatchSink& sink) const override;
  void DrawInWorld(const WorldCanvas& canvas, BatchSink& sink) const;

 private:
  std::span<Canvas* const> on_screen() const;

  std::vector<Canvas*> canvases_;
  mutable std::vector<PlacedGraphic> graphics_;
  mutable Painter painter_;
};

// The last of one canvas's `graphics` that stops a finger at `point`, in the canvas's space.
const PlacedGraphic* FrontmostAt(std::span<const PlacedGraphic> graphics, Vec2 point,
                                 const Object* ignored = nullptr);

}  // namespace isles::ui
