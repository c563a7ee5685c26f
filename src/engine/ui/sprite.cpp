#include "engine/ui/sprite.hpp"

#include <fmt/core.h>

#include <cmath>

#include "engine/assets/assets.hpp"
#include "engine/assets/texture.hpp"
#include "engine/scene/world.hpp"

namespace isles::ui {
namespace {

constexpr std::string_view kSheet = "ui/sprites.json";
constexpr float kTurn = 2.0F * kPi;

// Twice the area of the triangle abc, positive when it is anticlockwise.
float Cross(Vec2 a, Vec2 b, Vec2 c) {
  const Vec2 ab = b - a;
  const Vec2 ac = c - a;
  return ab.x * ac.y - ab.y * ac.x;
}

// Turning left at every corner, and once round in all.
bool IsConvex(std::span<const Vec2> polygon) {
  const std::size_t count = polygon.size();
  if (count < 3 || count > kMostOutlineCorners) return false;
  float turned = 0.0F;
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2& a = polygon[i];
    const Vec2& b = polygon[(i + 1) % count];
    const Vec2& c = polygon[(i + 2) % count];
    if (Cross(a, b, c) <= 0.0F) return false;
    turned += std::atan2(Cross(a, b, c), glm::dot(b - a, c - b));
  }
  return turned < 1.5F * kTurn;
}

bool IsStrictlyInside(std::span<const Vec2> inner, std::span<const Vec2> outer) {
  for (std::size_t i = 0; i < outer.size(); ++i) {
    for (const Vec2& point : inner) {
      if (Cross(outer[i], outer[(i + 1) % outer.size()], point) <= 0.0F) return false;
    }
  }
  return true;
}

// How far round from `from` the outward normal of the side from `a` to `b` of an anticlockwise
// polygon points, from 0 to a turn.
float NormalAngle(Vec2 a, Vec2 b, float from) {
  const Vec2 along = b - a;
  const float angle = std::atan2(-along.x, along.y) - from;
  return angle - kTurn * std::floor(angle / kTurn);
}

// Triangles between an outline, corners 0 to n - 1, and the hole inside it, corners n on. A
// direction sweeps once round. Where it meets the outward normal of a side of either polygon,
// that side and the other polygon's corner that lies furthest along the normal make a triangle.
// All of it lies at least as far that way as the furthest point of the hole, so none of it in
// the hole; and the triangles follow each other round without overlapping.
void AddBand(std::span<const Vec2> outline, std::span<const Vec2> hole,
             std::vector<std::uint32_t>& triangles) {
  const auto outer_count = static_cast<std::uint32_t>(outline.size());
  const auto inner_count = static_cast<std::uint32_t>(hole.size());
  // The hole's last side starts the sweep, and so ends it a turn later.
  const float from = std::atan2(-(hole[0] - hole.back()).x, (hole[0] - hole.back()).y);
  const auto inner_angle = [&](std::uint32_t side) {
    return side + 1 < inner_count ? NormalAngle(hole[side], hole[side + 1], from) : kTurn;
  };
  const auto outer_angle = [&](std::uint32_t side) {
    return NormalAngle(outline[side], outline[(side + 1) % outer_count], from);
  };
  std::uint32_t first = 0;
  for (std::uint32_t side = 1; side < outer_count; ++side) {
    if (outer_angle(side) < outer_angle(first)) first = side;
  }
  std::uint32_t inner = 0;
  std::uint32_t outer = 0;
  while (inner < inner_count || outer < outer_count) {
    const std::uint32_t corner = (first + outer) % outer_count;
    const bool inner_next =
        outer == outer_count || (inner < inner_count && inner_angle(inner) <= outer_angle(corner));
    if (inner_next) {
      triangles.insert(triangles.end(),
                       {outer_count + (inner + 1) % inner_count, outer_count + inner, corner});
      ++inner;
    } else {
      triangles.insert(triangles.end(),
                       {corner, (corner + 1) % outer_count, outer_count + inner % inner_count});
      ++outer;
    }
  }
}

Sprite ReadSprite(const std::string& name, const DataNode& entry, Assets& assets) {
  entry.AllowOnly({"page", "rect", "border", "scale", "outline"});
  const auto& page = assets.Get<Texture>(entry["page"]);
  const Vec2 page_size = page.size();
  const auto rect = entry["rect"].As<Vec4>();
  const Vec2 size(rect[2], rect[3]);
  const Vec2 corner(rect.x, page_size.y - rect.y - size.y);
  const Rect whole{Vec2(0.0F), page_size};
  if (size.x <= 0.0F || size.y <= 0.0F || !whole.Contains(corner) ||
      !whole.Contains(corner + size)) {
    entry["rect"].Expected("a rectangle inside its page");
  }
  const float scale = entry["scale"].Or(1.0F);
  Sprite sprite{.name = name,
                .texture = &page,
                .uv = {corner / page_size, (corner + size) / page_size},
                .size = size * scale,
                .border = entry["border"].Or(Vec4(0.0F)) * scale};
  if (const DataNode outline = entry["outline"]; outline.exists()) {
    // In the sprite's pixels from its bottom left corner.
    outline.AllowOnly({"corners", "hole", "most_footprint"});
    const auto fractions = [&size](const DataNode& points) {
      std::vector<Vec2> list = points.AsList<Vec2>();
      for (Vec2& point : list) point /= size;
      return list;
    };
    if (sprite.border != Vec4(0.0F) ||
        !SetShape(sprite, fractions(outline["corners"]), fractions(outline["hole"]))) {
      outline.Expected(fmt::format(
          "the convex anticlockwise outline of a sprite with no border, in its rectangle, and "
          "maybe a hole inside that, of 3 to {} corners each",
          kMostOutlineCorners));
    }
    sprite.shape_most_footprint = outline["most_footprint"].Within(0.0F, 1024.0F);
  }
  return sprite;
}

}  // namespace

Sprites::Sprites(World& world) {
  auto& assets = world.Get<Assets>();
  for (const auto& [name, entry] : assets.Data(kSheet)["sprites"].Members()) {
    sprites_.emplace(name, ReadSprite(name, entry, assets));
  }
}

const Sprite* Sprites::Find(std::string_view name) const {
  const auto found = sprites_.find(name);
  return found != sprites_.end() ? &found->second : nullptr;
}

const Sprite& Sprites::Get(std::string_view name) const {
  const Sprite* sprite = Find(name);
  if (sprite == nullptr) throw LoadError(fmt::format("{}: no sprite \"{}\"", kSheet, name));
  return *sprite;
}

const Sprite& Sprites::NamedBy(const DataNode& field) const {
  const Sprite* sprite = Find(field.As<std::string>());
  if (sprite == nullptr) field.Expected("the name of a sprite");
  return *sprite;
}

bool SetShape(Sprite& sprite, std::span<const Vec2> outline, std::span<const Vec2> hole) {
  const Rect whole{Vec2(0.0F), Vec2(1.0F)};
  const auto in_rectangle = [&whole](Vec2 point) { return whole.Contains(point); };
  if (!IsConvex(outline) || !std::ranges::all_of(outline, in_rectangle)) return false;
  if (!hole.empty() && (!IsConvex(hole) || !IsStrictlyInside(hole, outline))) return false;

  sprite.shape.assign(outline.begin(), outline.end());
  sprite.shape.insert(sprite.shape.end(), hole.begin(), hole.end());
  sprite.shape_triangles.clear();
  if (!hole.empty()) {
    AddBand(outline, hole, sprite.shape_triangles);
    return true;
  }
  for (std::uint32_t i = 2; i < outline.size(); ++i) {
    sprite.shape_triangles.insert(sprite.shape_triangles.end(), {0, i - 1, i});
  }
  return true;
}

const Sprite* GetSprite(std::string_view name) {
  return &World::Current().Get<Sprites>().Get(name);
}

}  // namespace isles::ui
