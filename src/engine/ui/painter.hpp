#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/batch.hpp"
#include "engine/ui/graphic.hpp"

namespace isles::ui {

class Canvas;

// Turns canvases into triangles. A graphic joins the last batch of its texture unless something
// drawn since lies over it, so a screen full of pictures and labels takes a handful of draw calls.
class Painter {
 public:
  struct Corner {
    Vec2 position;
    Vec2 uv;
  };

  // Paints `canvases` over each other. They share one space, which `to_world` takes to the sink's.
  void Paint(std::span<const Canvas* const> canvases, const Mat4& to_world, bool depth_test,
             BatchSink& sink);

  // For the graphic that is being painted, in its own space.

  float pixels_per_unit() const { return pixels_per_unit_; }
  // What follows shows `texture` (null is white) and stays inside `bounds`.
  void Begin(const Texture* texture, const Rect& bounds);
  // Moves the graphic's origin onto the nearest pixel.
  void SnapToPixels();
  void AddQuad(const Rect& place, const Rect& uv, const Color& color);
  // Convex, of at most four corners.
  void AddPolygon(std::span<const Corner> corners, const Color& color);
  // Each three of `triangles` are the indices of a triangle's corners. Clipping cuts each alone.
  void AddTriangles(std::span<const Corner> corners, std::span<const std::uint32_t> triangles,
                    const Color& color);
  // The footprint of a pixel on a picture that has `texels_per_unit` along the graphic's own
  // axes: the sum, over the picture's two axes, of the most texels along it that a step of one
  // pixel across or up the screen passes. OpenGL reads a mipmap level of at most log2 of that,
  // rounded, whichever approximation it makes. Infinite on a canvas in the world, where the view
  // foreshortens the picture.
  float TexelFootprint(Vec2 texels_per_unit) const;

 private:
  struct Layer {
    const Texture* texture = nullptr;
    std::vector<Rect> covered;
    std::vector<BatchVertex> vertices;
    std::vector<std::uint32_t> indices;
  };

  void PaintCanvas(const Canvas& canvas);
  Color32 Packed(const Color& color) const;
  Layer& LayerFor(const Texture* texture, const Rect& bounds);

  std::vector<PlacedGraphic> graphics_;
  // Only the first `layer_count_` are in use; the rest keep their memory.
  std::vector<Layer> layers_;
  std::size_t layer_count_ = 0;

  PlacedGraphic current_;
  Layer* current_layer_ = nullptr;
  bool needs_clipping_ = false;
  bool on_screen_ = false;
  float pixels_per_unit_ = 1.0F;
};

}  // namespace isles::ui
