/*
 * Lets each visible graphic of the canvases add its shapes, clips them, and gathers them by
 * texture into layers that reach the sink as one draw each. Paint runs through the canvases,
 * PaintCanvas makes one graphic at a time the current one, and that graphic calls back into the
 * painter. Begin has to come before the Add calls, because it picks the layer they write to and
 * decides whether they clip. Positions are stored in the canvas's space and go through the world
 * matrix only at the end of Paint. Layers are drawn in the order they were opened, and LayerFor
 * relies on that to keep overlapping graphics in order.
 */
#include "engine/ui/painter.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/font.hpp"

namespace isles::ui {
namespace {

// Add does not check the bound, so the limit of four convex corners on what comes in is what keeps
// `count` within the array.
struct Polygon {
  // Each of the four cuts can add one corner to a quad.
  std::array<Painter::Corner, 8> corners;
  std::size_t count = 0;

  void Add(const Painter::Corner& corner) { corners[count++] = corner; }
};

// The part of `polygon` on the `side` (1 or -1) of `limit` along `axis`.
Polygon Cut(const Polygon& polygon, int axis, float limit, float side) {
  Polygon kept;
  for (std::size_t i = 0; i < polygon.count; ++i) {
    const Painter::Corner& from = polygon.corners[i];
    const Painter::Corner& to = polygon.corners[(i + 1) % polygon.count];
    // Depths are positive on the side that is kept. With a limit of 10 and a side of -1, an edge
    // from 4 to 14 has depths 6 and -4, so t is 0.6 and the new corner lands at 10.
    const float from_depth = (from.position[axis] - limit) * side;
    const float to_depth = (to.position[axis] - limit) * side;
    if (from_depth >= 0.0F) kept.Add(from);
    // A corner exactly on the limit has depth 0: it is kept above, and the product of 0 adds no
    // second corner in the same place.
    if (from_depth * to_depth < 0.0F) {
      const float t = from_depth / (from_depth - to_depth);
      kept.Add({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)});
    }
  }
  return kept;
}

Polygon Clipped(Polygon polygon, const Rect& clip) {
  for (const int axis : {0, 1}) {
    // A polygon that one cut empties passes through the others unharmed, since their loops have
    // nothing to visit.
    polygon = Cut(Cut(polygon, axis, clip.min[axis], 1.0F), axis, clip.max[axis], -1.0F);
  }
  return polygon;
}

}  // namespace

void Painter::Paint(std::span<const Canvas* const> canvases, const Mat4& to_world, bool depth_test,
                    BatchSink& sink) {
  const Font& font = World::Current().Get<Font>();
  const auto paint_all = [&] {
    // Starting from no layers lets a second pass replace the first instead of adding to it.
    layer_count_ = 0;
    for (const Canvas* canvas : canvases) PaintCanvas(*canvas);
  };
  const int generation = font.generation();
  paint_all();
  // The glyphs that were painted before the atlas was wiped are gone.
  if (font.generation() != generation) paint_all();

  for (Layer& layer : std::span(layers_).first(layer_count_)) {
    for (BatchVertex& vertex : layer.vertices) {
      // Changed in place, which is fine once per pass: LayerFor clears the vertices before a layer
      // is used again.
      vertex.position = Vec3(to_world * Vec4(vertex.position, 1.0F));
    }
    sink.Draw({.texture = layer.texture,
               .vertices = layer.vertices,
               .indices = layer.indices,
               .depth_test = depth_test});
  }
}

void Painter::PaintCanvas(const Canvas& canvas) {
  pixels_per_unit_ = canvas.pixels_per_unit();
  on_screen_ = canvas.on_screen();
  canvas.Collect(graphics_);
  for (const PlacedGraphic& placed : graphics_) {
    if (placed.alpha * placed.graphic->color.a <= 0.0F) continue;
    // A copy, so SnapToPixels can move the origin without touching the collected list.
    current_ = placed;
    placed.graphic->Paint(*this);
  }
}

void Painter::Begin(const Texture* texture, const Rect& bounds) {
  const Rect whole = current_.to_canvas.BoundsOf(bounds);
  const Rect shown = Intersection(whole, current_.clip);
  needs_clipping_ = shown != whole;
  // With nothing to show, the null layer makes the Add calls return at once. LayerFor may move the
  // layers in memory as it grows the list, but the pointer is set anew right here.
  current_layer_ = IsEmpty(shown) ? nullptr : &LayerFor(texture, shown);
  if (current_layer_ != nullptr) current_layer_->covered.push_back(shown);
}

Painter::Layer& Painter::LayerFor(const Texture* texture, const Rect& bounds) {
  const auto under_it = [&bounds](const Rect& other) { return Overlap(bounds, other); };
  Layer* lowest = nullptr;
  // Searches from the top layer down and stops at the first that has something under the new
  // bounds, because joining a layer below that one would put the graphic behind it. The texture is
  // compared before the stop, since a graphic may join the very layer it overlaps: later triangles
  // there are drawn over earlier ones.
  for (std::size_t i = layer_count_; i-- > 0;) {
    if (layers_[i].texture == texture) lowest = &layers_[i];
    if (std::ranges::any_of(layers_[i].covered, under_it)) break;
  }
  if (lowest != nullptr) return *lowest;

  if (layer_count_ == layers_.size()) layers_.emplace_back();
  Layer& layer = layers_[layer_count_++];
  layer.texture = texture;
  layer.covered.clear();
  layer.vertices.clear();
  layer.indices.clear();
  return layer;
}

void Painter::SnapToPixels() {
  // Begin measures its bounds with this origin, so snapping belongs before it; afterwards the
  // shapes would no longer match the bounds recorded for them.
  if (on_screen_) current_.to_canvas.origin = glm::round(current_.to_canvas.origin);
}

void Painter::AddQuad(const Rect& place, const Rect& uv, const Color& color) {
  AddPolygon(std::array{Corner{place.min, uv.min},
                        Corner{{place.max.x, place.min.y}, {uv.max.x, uv.min.y}},
                        Corner{place.max, uv.max},
                        Corner{{place.min.x, place.max.y}, {uv.min.x, uv.max.y}}},
             color);
}

void Painter::AddPolygon(std::span<const Corner> corners, const Color& color) {
  if (current_layer_ == nullptr) return;
  Polygon polygon;
  for (const Corner& corner : corners) {
    polygon.Add({current_.to_canvas.Point(corner.position), corner.uv});
  }
  if (needs_clipping_) polygon = Clipped(polygon, current_.clip);

  const Color32 packed = Packed(color);
  Layer& layer = *current_layer_;
  const auto first = static_cast<std::uint32_t>(layer.vertices.size());
  for (std::uint32_t i = 0; i < polygon.count; ++i) {
    const Corner& corner = polygon.corners[i];
    layer.vertices.push_back({Vec3(corner.position, 0.0F), corner.uv, packed});
    // A fan around the first corner: five corners give the triangles 0 1 2, 0 2 3 and 0 3 4.
    if (i >= 2) layer.indices.insert(layer.indices.end(), {first, first + i - 1, first + i});
  }
}

void Painter::AddTriangles(std::span<const Corner> corners,
                           std::span<const std::uint32_t> triangles, const Color& color) {
  if (current_layer_ == nullptr) return;
  if (needs_clipping_) {
    // Cutting can give each triangle new corners, so here they are not shared. The path below adds
    // each corner once and shifts the indices by the vertices already in the layer.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
      AddPolygon(
          std::array{corners[triangles[i]], corners[triangles[i + 1]], corners[triangles[i + 2]]},
          color);
    }
    return;
  }
  const Color32 packed = Packed(color);
  Layer& layer = *current_layer_;
  const auto first = static_cast<std::uint32_t>(layer.vertices.size());
  for (const Corner& corner : corners) {
    layer.vertices.push_back(
        {Vec3(current_.to_canvas.Point(corner.position), 0.0F), corner.uv, packed});
  }
  for (const std::uint32_t index : triangles) layer.indices.push_back(first + index);
}

float Painter::TexelFootprint(Vec2 texels_per_unit) const {
  // A screen canvas's space is the screen's pixels.
  if (!on_screen_) return std::numeric_limits<float>::infinity();
  const Affine& to_pixels = current_.to_canvas;
  // The rows of the inverse of the placement, times its determinant: how the graphic's own axes
  // change with a step across and up the screen.
  const Vec2 along_x(to_pixels.y.y, -to_pixels.y.x);
  const Vec2 along_y(-to_pixels.x.y, to_pixels.x.x);
  const auto most_of = [](Vec2 change) { return std::max(std::abs(change.x), std::abs(change.y)); };
  const Vec2 most(most_of(along_x), most_of(along_y));
  // The division by the determinant was put off until here; its sign only tells of mirroring. At
  // half size with one texel per unit, each axis gives 0.5 / 0.25 = 2 texels, so the result is 4.
  return glm::dot(most, texels_per_unit) / std::abs(to_pixels.determinant());
}

Color32 Painter::Packed(const Color& color) const {
  const Color faded(Vec3(color), color.a * current_.alpha);
  // Adding a half rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128.
  return Color32(glm::clamp(faded, 0.0F, 1.0F) * 255.0F + 0.5F);
}

}  // namespace isles::ui
