#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace isles {
class DataNode;
class Texture;
class World;
}  // namespace isles

namespace isles::ui {

// A picture for an image: a part of a texture.
struct Sprite {
  std::string name;
  const Texture* texture = nullptr;
  Rect uv{Vec2(0.0F), Vec2(1.0F)};
  // Its native size, in canvas units.
  Vec2 size{0.0F};
  // The left, bottom, right and top strips that do not stretch, in canvas units.
  Vec4 border{0.0F};

  // For a picture with large clear parts, triangles that cover every texel of it that can show,
  // so that the clear parts cost the rasteriser nothing: their corners, as fractions of the
  // rectangle, and triples of indices into those, as `SetShape` makes them. Empty for the others.
  std::vector<Vec2> shape;
  std::vector<std::uint32_t> shape_triangles;
  // The triangles hold while a pixel's footprint (see `Painter::TexelFootprint`) is at most this.
  // Beyond that, coarser levels of the page's mipmaps spread the picture past them.
  float shape_most_footprint = 0.0F;
};

// The most corners of an outline, and of its hole.
inline constexpr std::size_t kMostOutlineCorners = 16;

// Gives `sprite` the shape of `outline`, less `hole` unless that is empty: both convex,
// anticlockwise, of 3 to kMostOutlineCorners corners, in fractions of the rectangle, and the hole
// strictly inside the outline. False, and the shape is left alone, when they are not so.
bool SetShape(Sprite& sprite, std::span<const Vec2> outline, std::span<const Vec2> hole);

// The system that has every sprite of assets/ui/sprites.json, by name.
class Sprites {
 public:
  explicit Sprites(World& world);

  // Throws a `LoadError` when there is none of that name.
  const Sprite& Get(std::string_view name) const;
  // The one that a field of a data file names; the fault names the field.
  const Sprite& NamedBy(const DataNode& field) const;
  const Sprite* Find(std::string_view name) const;

 private:
  std::map<std::string, Sprite, std::less<>> sprites_;
};

// Short for asking the current world's `Sprites`.
const Sprite* GetSprite(std::string_view name);

}  // namespace isles::ui
