/*
 * Paints a sprite over a rectangle in one of three ways. A partial circular fill becomes a fan of
 * triangles, a full picture uses the sprite's outline shape where that is allowed, and everything
 * else goes through nine slices. Paint picks the way after fitting the picture and calling Begin
 * on the painter, which comes before any geometry is added. Each way maps fractions of the picture
 * to the same fractions of the sprite's texture area, or does so slice by slice.
 */
#include "engine/ui/image.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/texture.hpp"
#include "engine/ui/painter.hpp"

namespace isles::ui {
namespace {

const Sprite kPlain;

// Paints the parts of the nine slices that lie within `shown`.
void PaintSlices(Painter& painter, const Sprite& sprite, float border_scale, const Rect& whole,
                 const Rect& shown, const Color& color) {
  const Vec2 low(sprite.border.x, sprite.border.y);
  const Vec2 high(sprite.border.z, sprite.border.w);
  // The scale at which opposite borders would just meet. Taking the smaller of this and
  // `border_scale` keeps them from overlapping: borders of 20 and 20 in a width of 30 shrink to 15
  // each, leaving no middle. The small floor avoids dividing by zero when there is no border.
  const Vec2 room = whole.size() / glm::max(low + high, 1e-6F);
  const Vec2 scale = glm::min(room, border_scale);
  const Vec2 uv_per_unit = sprite.uv.size() / glm::max(sprite.size, 1e-6F);
  const std::array cuts{whole.min, whole.min + low * scale, whole.max - high * scale, whole.max};
  const std::array uvs{sprite.uv.min, sprite.uv.min + low * uv_per_unit,
                       sprite.uv.max - high * uv_per_unit, sprite.uv.max};

  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const auto cell = [row, column](const std::array<Vec2, 4>& at) {
        return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
      };
      const Rect slice = cell(cuts);
      const Rect part = Intersection(slice, shown);
      // Without a border the outer slices have no area, and only the middle one is painted. Past
      // this check `slice` has a size to divide by.
      if (IsEmpty(part)) continue;
      const auto uv_at = [&](Vec2 point) {
        // Places the point within its whole slice, so a partial fill crops the picture and does
        // not squeeze it: a slice cut at 40 of 100 ends 40% of the way through its texture range.
        return PointIn(cell(uvs), (point - slice.min) / slice.size());
      };
      painter.AddQuad(part, {uv_at(part.min), uv_at(part.max)}, color);
    }
  }
}

// A fan about the centre, one triangle for each eighth of a turn.
void PaintSweep(Painter& painter, const Sprite& sprite, const Rect& whole, float turns,
                const Color& color) {
  constexpr float kEighth = 0.125F;
  const auto corner = [&](Vec2 fraction) {
    return Painter::Corner{PointIn(whole, fraction), PointIn(sprite.uv, fraction)};
  };
  // Starts at the top and turns clockwise for positive `turns`. Dividing by the longer component
  // pushes the ray out to the square's edge: an eighth of a turn gives (1, 1), the top right
  // corner.
  const auto on_edge = [&](float turn) {
    const float angle = std::copysign(turn, turns) * 2.0F * kPi;
    const Vec2 ray(std::sin(angle), std::cos(angle));
    return corner(kCenter + 0.5F * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
  };
  // The corners lie at odd eighths, so no triangle spans one and cuts it off. An amount of 0.3
  // paints 0 to 0.125, 0.125 to 0.25 and 0.25 to 0.3.
  for (float from = 0.0F; from < std::abs(turns); from += kEighth) {
    const float to = std::min(from + kEighth, std::abs(turns));
    painter.AddPolygon(std::array{corner(kCenter), on_edge(from), on_edge(to)}, color);
  }
}

// Paints a plain sprite as its shape, where that holds. False where the quad is to be painted.
bool PaintShape(Painter& painter, const Sprite& sprite, const Rect& whole, const Color& color) {
  std::array<Painter::Corner, 2 * kMostOutlineCorners> corners;
  const std::size_t count = sprite.shape.size();
  if (count == 0 || count > corners.size() || sprite.texture == nullptr ||
      sprite.border != Vec4(0.0F)) {
    return false;
  }
  // Texels across the picture; a quarter of a texture 1024 wide is 256, or 4 per unit when drawn
  // 64 wide. Above the sprite's limit the shape is given up before anything has been added, so the
  // caller can still paint the quad.
  const Vec2 texels = sprite.uv.size() * Vec2(sprite.texture->size());
  if (painter.TexelFootprint(texels / whole.size()) > sprite.shape_most_footprint) return false;
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 fraction = sprite.shape[i];
    corners[i] = {PointIn(whole, fraction), PointIn(sprite.uv, fraction)};
  }
  painter.AddTriangles(std::span(corners).first(count), sprite.shape_triangles, color);
  return true;
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite != nullptr) rect().SetSize(sprite->size);
}

Rect Image::PictureRect(const Sprite& shown) const {
  Rect whole = rect().rect();
  if (!preserve_aspect || shown.size.x <= 0.0F || shown.size.y <= 0.0F) return whole;
  const Vec2 room = whole.size() / shown.size;
  // The tighter axis decides: a 100 by 50 sprite in a 200 by 200 rectangle has room (2, 4), so it
  // is drawn 200 by 100 about the centre.
  const Vec2 half = shown.size * std::min(room.x, room.y) * 0.5F;
  return {whole.center() - half, whole.center() + half};
}

void Image::Paint(Painter& painter) {
  const Sprite& shown = sprite != nullptr ? *sprite : kPlain;
  const Rect whole = PictureRect(shown);
  const float amount = Clamp01(fill_amount);
  // The painting below divides by this size.
  if (IsEmpty(whole)) return;
  painter.Begin(shown.texture, whole);

  if (amount < 1.0F && (fill == Fill::kClockwise || fill == Fill::kAnticlockwise)) {
    PaintSweep(painter, shown, whole, fill == Fill::kClockwise ? amount : -amount, color);
    return;
  }
  // A full circular fill also comes here, as the sweep takes only amounts below 1.
  if (amount == 1.0F && PaintShape(painter, shown, whole, color)) return;
  const Vec2 filled = fill == Fill::kBottomToTop ? Vec2(1.0F, amount) : Vec2(amount, 1.0F);
  PaintSlices(painter, shown, border_scale, whole, {whole.min, PointIn(whole, filled)}, color);
}

Image& AddImage(Object& parent, std::string name, std::string_view sprite,
                const Placement& placement) {
  return AddRect(parent, std::move(name), placement)
      .object()
      .Add<Image>(sprite.empty() ? nullptr : GetSprite(sprite));
}

}  // namespace isles::ui
