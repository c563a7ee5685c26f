/*
 * Lays out and draws small interfaces and checks the resulting rectangles, line breaks and
 * triangles. Layout tests run frames and read rectangles in screen pixels. Drawing tests collect
 * the batches the canvases emit and measure their bounds, texels and area, down to single sample
 * points for shaped sprites. The last of them follows one glyph while the font's atlas grows and
 * is wiped.
 */
#include "engine/assets/texture.hpp"
#include "engine/core/error.hpp"
#include "engine/ui/canvases.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_layout.hpp"
#include "support/ui_test.hpp"

namespace isles::ui {
namespace {

// Passes when the two corners together are off by less than 0.01, and prints the actual rectangle
// on failure.
MATCHER_P2(Spans, min, max, "") {
  *result_listener << arg.min.x << "," << arg.min.y << " to " << arg.max.x << "," << arg.max.y;
  return glm::distance(arg.min, min) + glm::distance(arg.max, max) < 0.01F;
}

// Anticlockwise, with a corner `phase` of a step round from the right.
std::vector<Vec2> Regular(int corners, float radius, float phase = 0.0F, Vec2 centre = kCenter) {
  std::vector<Vec2> polygon;
  for (int i = 0; i < corners; ++i) {
    // A phase of 0.5 with 8 corners turns the polygon by half a step, 22.5 degrees.
    const float angle = (static_cast<float>(i) + phase) * 2.0F * kPi / static_cast<float>(corners);
    polygon.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
  }
  return polygon;
}

// How far inside the anticlockwise convex polygon the point lies; negative outside.
float Depth(const std::vector<Vec2>& polygon, Vec2 point) {
  float depth = 1e9F;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    // The remainder joins the last corner back to the first, which closes the polygon.
    const Vec2 side = glm::normalize(polygon[(i + 1) % polygon.size()] - polygon[i]);
    const Vec2 to = point - polygon[i];
    // With a side of length one, the cross product is the signed distance from its line, positive
    // on the left, where the inside of an anticlockwise polygon lies. The smallest over all sides
    // is the depth.
    depth = std::min(depth, side.x * to.y - side.y * to.x);
  }
  return depth;
}

// The fixture is itself the sink: DrawAll hands it to the canvases, which call Draw once for each
// batch. DrawAll returns a copy, so earlier results can be compared with later ones, but the
// texture pointers in them are only borrowed.
class Drawing : public UiTest, public BatchSink {
 protected:
  struct Drawn {
    const Texture* texture;
    Rect bounds;
    Rect uv;
    float area = 0.0F;
    std::vector<std::array<BatchVertex, 3>> triangles;
  };

  std::vector<Drawn> DrawAll() {
    drawn_.clear();
    world.Get<Canvases>().DrawOverlay(*this);
    return drawn_;
  }

  void Draw(const Batch& batch) override {
    const BatchVertex& first = batch.vertices.front();
    // Starts from the first vertex rather than an empty rectangle, which would pull the origin
    // into the union. A batch must therefore have at least one vertex.
    Drawn drawn{batch.texture, {first.position, first.position}, {first.uv, first.uv}};
    for (const BatchVertex& vertex : batch.vertices) {
      drawn.bounds = Union(drawn.bounds, {vertex.position, vertex.position});
      drawn.uv = Union(drawn.uv, {vertex.uv, vertex.uv});
    }
    for (std::size_t i = 0; i < batch.indices.size(); i += 3) {
      const auto at = [&](std::size_t k) { return batch.vertices[batch.indices[i + k]].position; };
      // The cross product's length is twice the triangle's area whichever way it is wound.
      // Overlapping triangles count twice.
      drawn.area += glm::length(glm::cross(at(1) - at(0), at(2) - at(0))) / 2.0F;
      drawn.triangles.push_back({batch.vertices[batch.indices[i]],
                                 batch.vertices[batch.indices[i + 1]],
                                 batch.vertices[batch.indices[i + 2]]});
    }
    drawn_.push_back(drawn);
  }

  const Texture page{{64, 64}, Texture::Format::kRgba};
  const Sprite sprite{.name = "page", .texture = &page, .size = {64, 64}};

 private:
  std::vector<Drawn> drawn_;
};

using Rectangles = UiTest;

TEST_F(Rectangles, FollowTheirAnchorsWhenTheWindowChanges) {
  const RectTransform& bar = AddRect(canvas, "Bar", {kTopLeft, kTopRight, kTop, {}, {-200, 90}});
  const RectTransform& end = AddRect(bar.object(), "End", Docked(kBottomRight, {-30, 0}, {60, 30}));
  // The bar spans 1920 - 200 units, from 100 to 1820, and 990 to 1080 in height. Its end sits 30
  // units in from the right edge: 1790, less 60 for the left side.
  EXPECT_THAT(end.ScreenRect(), Spans(Vec2(1730, 990), Vec2(1790, 1020)));

  Resize(2400, 1080);
  RunFrames();
  EXPECT_THAT(end.ScreenRect(), Spans(Vec2(2210, 990), Vec2(2270, 1020)));
  Resize(960, 720);
  RunFrames();
  // The canvas scales by the smaller ratio, 960 / 1920 = 0.5 rather than 720 / 1080, so the margin
  // of 100 becomes 50 and the height of 90 becomes 45.
  EXPECT_THAT(bar.ScreenRect(), Spans(Vec2(50, 675), Vec2(910, 720)));
  // Anchored positions stay in canvas units and do not change with the scale.
  EXPECT_THAT(end.anchored_position(), IsNear(Vec2(-30, 0), 0.01F));
}

TEST_F(Rectangles, AGridPlacesItsShownChildrenOnlyWhileEnabled) {
  Object& list = AddRect(canvas, "List", Docked(kBottomLeft, {0, 0}, {300, 500})).object();
  auto& grid = list.Add<GridLayout>();
  grid.columns = 2;
  grid.spacing = {10, 20};
  grid.padding = {5, 0, 0, 25};
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 4; ++i) cells.push_back(&AddRect(list, "Cell", {}));
  cells[1]->object().SetActive(false);
  RunFrames();
  // The hidden cell gives up its slot, so the third takes the second column: x is 5 + 100 + 10 =
  // 115, and the top is 500 - 25 = 475.
  EXPECT_THAT(cells[2]->ScreenRect(), Spans(Vec2(115, 375), Vec2(215, 475)));
  EXPECT_THAT(cells[3]->ScreenRect(), Spans(Vec2(5, 255), Vec2(105, 355)));

  grid.SetEnabled(false);
  cells[1]->object().SetActive(true);
  RunFrames();
  // With the grid disabled the cell that came back claims no slot, and the others stay where they
  // were.
  EXPECT_THAT(cells[3]->ScreenRect(), Spans(Vec2(5, 255), Vec2(105, 355)));
}

using Labels = UiTest;

TEST_F(Labels, BreakChineseAnywhereButAtPunctuationAndLatinAtBlanks) {
  // Lengths count letters per line at a width of four full-width characters. A comma may not begin
  // a line, so it takes the letter before it along, and an opening bracket may not end one. The
  // blank at a break belongs to neither line (6 + 7 of 14 characters), and an empty line counts as
  // 0. A proper tag yields no letters, while a malformed one is shown as its ten characters. A
  // cut-off UTF-8 sequence becomes one letter.
  const struct {
    const char* text;
    std::vector<std::size_t> lengths;
  } cases[] = {
      {"一二三四五六", {4, 2}},   {"一二三四，五", {3, 3}},
      {"一二三（四）", {3, 3}},   {"一\n\n二", {1, 0, 1}},
      {"Pirate Starter", {6, 7}}, {"一二<color=#ff0000>三四</color>五", {4, 1}},
      {"<color=#f>", {7, 3}},     {"\xE4\xB8", {1}},
  };
  // Both lists are reused for all cases, so each call has to replace what the previous one left
  // there.
  std::vector<Letter> letters;
  std::vector<Line> lines;
  for (const auto& [text, lengths] : cases) {
    ReadLetters(text, world.Get<Font>(), letters);
    BreakLines(letters, 4.0F, lines);
    std::vector<std::size_t> found;
    for (const Line& line : lines) found.push_back(line.end - line.begin);
    EXPECT_EQ(found, lengths) << text;
  }
}

TEST_F(Labels, MeasureAndShrinkThemselves) {
  Text& label = AddText(canvas, "Label", "一二三四五", 40, {}, Centered({0, 0}, {100, 50}));
  EXPECT_FLOAT_EQ(label.PreferredWidth(), 200.0F);
  label.SetAutoSize(true);
  label.SetAutoSize(false);
  // Five letters at size 40 need 200 units, but the box has 100. The shrunken width is still
  // measured after auto size is switched off, and the new text below is shown at 40 again.
  EXPECT_NEAR(label.TextRect().size().x, 98.0F, 2.0F);

  label.SetText("一二三");
  EXPECT_EQ(label.ShownFontSize(), 40.0F);
  label.SetWrap(true).SetFit(Text::Fit::kHeight);
  // Two letters of 40 fit into 100 units, so three make two lines: the first counts its font size,
  // the second a full line height.
  EXPECT_FLOAT_EQ(label.rect().height(), 40.0F + 40.0F * Text::kLineHeight);
}

TEST(Font, AMissingFamilyIsAFaultAndNotReplaced) { EXPECT_THROW(Font("No Such Face"), LoadError); }

TEST_F(Drawing, BatchesByTextureWithoutChangingWhatLiesOverWhat) {
  for (const float x : {0.0F, 200.0F, 400.0F}) {
    Object& button = AddPatch(canvas, {x, 0});
    button.Get<Image>().sprite = &sprite;
    AddText(button, "Label", "买", 40);
  }
  // The buttons do not overlap, so their three pictures can share one batch and their three labels
  // another.
  EXPECT_EQ(DrawAll().size(), 2U);

  // This patch lies across the second button and its label. It has to be drawn after the labels,
  // so it cannot join the first batch although the texture is the same.
  AddPatch(canvas, {250, 0}).Get<Image>().sprite = &sprite;
  const std::vector<Drawn> drawn = DrawAll();
  ASSERT_EQ(drawn.size(), 3U);
  EXPECT_EQ(drawn.back().texture, &page);
}

TEST_F(Drawing, MasksAndFillsCutThePictureRatherThanSqueezeIt) {
  Object& window = AddRect(canvas, "Window", Docked(kBottomLeft, {0, 0}, {50, 200})).object();
  auto& mask = window.Add<Mask>();
  auto& image = AddPatch(window, {0, 0}).Get<Image>();
  image.sprite = &sprite;
  image.fill = Image::Fill::kBottomToTop;
  image.fill_amount = 0.25F;
  // The picture is 100 pixels square. The fill leaves its lowest 25 and the mask its left 50, and
  // the texture coordinates shrink by the same shares.
  EXPECT_THAT(DrawAll().at(0).bounds, Spans(Vec2(0, 0), Vec2(50, 25)));
  EXPECT_THAT(DrawAll().at(0).uv, Spans(Vec2(0, 0), Vec2(0.5F, 0.25F)));

  mask.SetEnabled(false);
  image.fill = Image::Fill::kClockwise;
  image.fill_amount = 0.375F;
  // Clockwise from the top, 0.375 is the upper right quarter and half of the lower right one: 2500
  // + 1250 = 3750 square pixels, all in the right half.
  EXPECT_THAT(DrawAll().at(0).bounds, Spans(Vec2(50, 0), Vec2(100, 100)));
  EXPECT_NEAR(DrawAll().at(0).area, 3750.0F, 1.0F);
}

// A picture of 64 texels drawn 96 pixels wide, whose shape the grid of pixels samples.
TEST_F(Drawing, AShapedSpriteCoversWhatShowsAndSkipsItsHoleWithTheQuadsTexels) {
  const struct {
    const char* name;
    std::vector<Vec2> outline;
    std::vector<Vec2> hole;
    bool masked = false;
  } cases[] = {
      {"disc", Regular(16, 0.49F), {}},
      {"ring", Regular(16, 0.49F), Regular(16, 0.3F)},
      // The hole's corners point at the middles of the outline's sides, nearly touching them.
      {"thin ring", Regular(8, 0.49F, 0.5F), Regular(8, 0.44F)},
      {"lopsided",
       {{0, 0}, {1, 0.2F}, {0.9F, 1}, {0.1F, 0.7F}},
       Regular(6, 0.15F, 0, {0.6F, 0.45F})},
      {"ring in a mask", Regular(16, 0.49F), Regular(16, 0.3F), true},
  };
  const Rect place{{16, 8}, {112, 104}};
  // Cuts off the picture's left part below x = 50 and its top above y = 70 when the mask is
  // enabled.
  const Rect shown{{50, 0}, {150, 70}};
  Object& window = AddRect(canvas, "Window", Docked(kBottomLeft, shown.min, shown.size())).object();
  auto& mask = window.Add<Mask>();
  // Patch positions are relative to the window, so the window's corner is subtracted to put the
  // picture at its place on the screen.
  auto& image = AddPatch(window, place.min - shown.min, place.size()).Get<Image>();
  Sprite shaped = sprite;
  // Uses only part of the page, so coordinates that ignored the sprite's own rectangle would be
  // caught.
  shaped.uv = {{0.25F, 0.0F}, {0.75F, 0.5F}};
  shaped.shape_most_footprint = 1.0F;
  image.sprite = &shaped;

  for (const auto& [name, outline, hole, masked] : cases) {
    ASSERT_TRUE(SetShape(shaped, outline, hole)) << name;
    mask.SetEnabled(masked);
    const std::vector<Drawn> drawn = DrawAll();
    ASSERT_EQ(drawn.size(), 1U) << name;
    int wrong = 0;
    // The uneven offsets keep the samples off pixel corners and centres, where they could fall
    // exactly on shared edges.
    for (float y = place.min.y + 0.31F; y < place.max.y; y += 1.0F) {
      for (float x = place.min.x + 0.27F; x < place.max.x; x += 1.0F) {
        const Vec2 point(x, y);
        const Vec2 fraction = (point - place.min) / place.size();
        // Positive only inside the outline and outside the hole. Without a hole the second term is
        // too large to matter.
        const float depth =
            std::min(Depth(outline, fraction), hole.empty() ? 1e9F : -Depth(hole, fraction));
        const Vec2 to_edges = glm::min(point - shown.min, shown.max - point);
        const float inside_mask = masked ? std::min(to_edges.x, to_edges.y) : 1e9F;
        // Samples almost on an edge are skipped, since rounding may put them on either side.
        if (std::abs(depth) < 1e-3F || std::abs(inside_mask) < 1e-3F) continue;
        int covering = 0;
        for (const auto& triangle : drawn[0].triangles) {
          const Vec2 a(triangle[0].position);
          const Vec2 b(triangle[1].position);
          const Vec2 c(triangle[2].position);
          const float whole = glm::determinant(glm::mat2(b - a, c - a));
          // Weights of corners b and c as ratios of areas. Dividing by the whole cancels the sign,
          // so either winding works.
          const float wb = glm::determinant(glm::mat2(point - a, c - a)) / whole;
          const float wc = glm::determinant(glm::mat2(b - a, point - a)) / whole;
          if (wb < 0.0F || wc < 0.0F || wb + wc > 1.0F) continue;
          ++covering;
          const Vec2 uv =
              triangle[0].uv * (1.0F - wb - wc) + triangle[1].uv * wb + triangle[2].uv * wc;
          // The middle of the picture, for example, must show (0.5, 0.25), just as on a plain
          // quad.
          if (glm::distance(uv, PointIn(shaped.uv, fraction)) > 1e-5F) ++wrong;
        }
        // Exactly one triangle has to cover a visible point: none would be a gap, and two would
        // blend the pixel twice.
        if (covering != (depth > 0.0F && inside_mask > 0.0F ? 1 : 0)) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << name;
  }
}

TEST_F(Drawing, AShapedSpriteIsAQuadWhereItsShapeWouldNotHold) {
  const Sprite& ring = *GetSprite("ring");
  // A band between two rings of corners needs one triangle, or three indices, for each corner of
  // either ring.
  EXPECT_EQ(ring.shape_triangles.size(), 3 * ring.shape.size()) << "a band about a hole";

  Sprite shaped = sprite;
  ASSERT_TRUE(SetShape(shaped, Regular(16, 0.49F), Regular(16, 0.3F)));
  shaped.shape_most_footprint = 2.0F;
  auto& image = AddPatch(canvas, {0, 0}, {64, 64}).Get<Image>();
  image.sprite = &shaped;
  // 16 outer and 16 inner corners give 32 triangles; the plain quad expected below has 2.
  EXPECT_EQ(DrawAll().at(0).triangles.size(), 32U);
  image.fill_amount = 0.5F;
  EXPECT_EQ(DrawAll().at(0).triangles.size(), 2U);
  image.fill_amount = 1.0F;
  // Coarser mipmaps than the shape allows for.
  image.rect().SetSize({48, 64});
  EXPECT_EQ(DrawAll().at(0).triangles.size(), 2U);
}

TEST(Sprites, AShapeIsConvexAnticlockwiseAndHoldsItsHole) {
  std::vector<Vec2> clockwise = Regular(8, 0.4F);
  std::ranges::reverse(clockwise);
  std::vector<Vec2> dented = Regular(8, 0.4F);
  dented[3] = kCenter;
  const std::vector<Vec2> star = Regular(5, 0.4F);
  const struct {
    const char* name;
    std::vector<Vec2> outline;
    std::vector<Vec2> hole;
  } cases[] = {
      {"clockwise", clockwise, {}},
      {"dented", dented, {}},
      {"wound twice", {star[0], star[2], star[4], star[1], star[3]}, {}},
      {"two corners", {{0, 0}, {1, 1}}, {}},
      {"too many corners", Regular(kMostOutlineCorners + 1, 0.4F), {}},
      {"beyond its rectangle", Regular(8, 0.6F), {}},
      {"a hole that pokes out", Regular(8, 0.4F), Regular(8, 0.3F, 0, {0.7F, 0.5F})},
      {"a clockwise hole", Regular(8, 0.4F), {{0.4F, 0.4F}, {0.4F, 0.6F}, {0.6F, 0.5F}}},
  };
  for (const auto& [name, outline, hole] : cases) {
    Sprite sprite;
    EXPECT_FALSE(SetShape(sprite, outline, hole)) << name;
    // A refused shape must leave nothing behind in the sprite.
    EXPECT_TRUE(sprite.shape.empty()) << name;
  }
  Sprite sprite;
  // The same corners as the clockwise hole above in the opposite order, so the order alone
  // decides.
  const std::vector<Vec2> triangle{{0.4F, 0.4F}, {0.6F, 0.5F}, {0.4F, 0.6F}};
  EXPECT_TRUE(SetShape(sprite, Regular(8, 0.4F), triangle));
}

TEST_F(Drawing, GlyphsMatchTheScreensPixelsAsTheAtlasGrowsAndWhenItIsFull) {
  // An odd window size gives a broken scale, so glyphs would fall between pixels unless they are
  // fitted to them.
  Resize(1281, 721);
  RunFrames();
  AddText(canvas, "Label", "岛", 50);
  const auto matches_pixels = [](const Drawn& drawn) {
    EXPECT_THAT(drawn.bounds.min, IsNear(glm::round(drawn.bounds.min), 0.01F));
    // One texel for each pixel: the glyph's size in the atlas equals its size on the screen.
    EXPECT_THAT(drawn.uv.size() * Vec2(drawn.texture->size()), IsNear(drawn.bounds.size(), 0.01F));
  };
  const Drawn first = DrawAll().at(0);
  // Copied now, because the texture behind the pointer may change or go once the atlas grows.
  const Vec2 first_atlas(first.texture->size());
  matches_pixels(first);

  auto& font = world.Get<Font>();
  char32_t character = U'一';
  const auto fill_until_the_atlas_changes = [&] {
    for (const int generation = font.generation(); font.generation() == generation;) {
      // The character keeps advancing across calls, so each glyph is a new one and takes up room.
      font.Rasterize(character++, 190, 0.0F);
    }
  };
  fill_until_the_atlas_changes();
  const Drawn grown = DrawAll().at(0);
  // The atlas doubles in height only, so the label's texture coordinates change while its texels
  // and screen bounds do not.
  EXPECT_EQ(Vec2(grown.texture->size()), first_atlas * Vec2(1, 2));
  EXPECT_EQ(grown.bounds, first.bounds);
  matches_pixels(grown);
  // The glyph stayed where it was in the atlas.
  EXPECT_THAT(grown.uv.min * Vec2(grown.texture->size()),
              IsNear(first.uv.min * first_atlas, 0.01F));

  while (font.atlas().size().y < font.atlas().size().x) fill_until_the_atlas_changes();
  const Drawn before_wipe = DrawAll().at(0);
  fill_until_the_atlas_changes();
  const Drawn wiped = DrawAll().at(0);
  // Once the atlas is square it is wiped instead of enlarged, and the label has to be placed in it
  // anew.
  EXPECT_NE(wiped.uv, before_wipe.uv);
  matches_pixels(wiped);
}

}  // namespace
}  // namespace isles::ui
