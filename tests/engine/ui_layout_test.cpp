#include "engine/assets/texture.hpp"
#include "engine/core/error.hpp"
#include "engine/ui/canvases.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_layout.hpp"
#include "support/ui_test.hpp"

namespace isles::ui {
namespace {

MATCHER_P2(Spans, min, max, "") {
  *result_listener << arg.min.x << "," << arg.min.y << " to " << arg.max.x << "," << arg.max.y;
  return glm::distance(arg.min, min) + glm::distance(arg.max, max) < 0.01F;
}

class Drawing : public UiTest, public BatchSink {
 protected:
  struct Drawn {
    const Texture* texture;
    Rect bounds;
    Rect uv;
    float area = 0.0F;
  };

  std::vector<Drawn> DrawAll() {
    drawn_.clear();
    world.Get<Canvases>().DrawOverlay(*this);
    return drawn_;
  }

  void Draw(const Batch& batch) override {
    const BatchVertex& first = batch.vertices.front();
    Drawn drawn{batch.texture, {first.position, first.position}, {first.uv, first.uv}};
    for (const BatchVertex& vertex : batch.vertices) {
      drawn.bounds = Union(drawn.bounds, {vertex.position, vertex.position});
      drawn.uv = Union(drawn.uv, {vertex.uv, vertex.uv});
    }
    for (std::size_t i = 0; i < batch.indices.size(); i += 3) {
      const auto at = [&](std::size_t k) { return batch.vertices[batch.indices[i + k]].position; };
      drawn.area += glm::length(glm::cross(at(1) - at(0), at(2) - at(0))) / 2.0F;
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
  EXPECT_THAT(end.ScreenRect(), Spans(Vec2(1730, 990), Vec2(1790, 1020)));

  Resize(2400, 1080);
  RunFrames();
  EXPECT_THAT(end.ScreenRect(), Spans(Vec2(2210, 990), Vec2(2270, 1020)));
  Resize(960, 720);
  RunFrames();
  EXPECT_THAT(bar.ScreenRect(), Spans(Vec2(50, 675), Vec2(910, 720)));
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
  EXPECT_THAT(cells[2]->ScreenRect(), Spans(Vec2(115, 375), Vec2(215, 475)));
  EXPECT_THAT(cells[3]->ScreenRect(), Spans(Vec2(5, 255), Vec2(105, 355)));

  grid.SetEnabled(false);
  cells[1]->object().SetActive(true);
  RunFrames();
  EXPECT_THAT(cells[3]->ScreenRect(), Spans(Vec2(5, 255), Vec2(105, 355)));
}

using Labels = UiTest;

TEST_F(Labels, BreakChineseAnywhereButAtPunctuationAndLatinAtBlanks) {
  const struct {
    const char* text;
    std::vector<std::size_t> lengths;
  } cases[] = {
      {"一二三四五六", {4, 2}},   {"一二三四，五", {3, 3}},
      {"一二三（四）", {3, 3}},   {"一\n\n二", {1, 0, 1}},
      {"Pirate Starter", {6, 7}}, {"一二<color=#ff0000>三四</color>五", {4, 1}},
      {"<color=#f>", {7, 3}},     {"\xE4\xB8", {1}},
  };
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
  EXPECT_NEAR(label.TextRect().size().x, 98.0F, 2.0F);

  label.SetText("一二三");
  EXPECT_EQ(label.ShownFontSize(), 40.0F);
  label.SetWrap(true).SetFit(Text::Fit::kHeight);
  EXPECT_FLOAT_EQ(label.rect().height(), 40.0F + 40.0F * Text::kLineHeight);
}

TEST(Font, AMissingFamilyIsAFaultAndNotReplaced) { EXPECT_THROW(Font("No Such Face"), LoadError); }

TEST_F(Drawing, BatchesByTextureWithoutChangingWhatLiesOverWhat) {
  for (const float x : {0.0F, 200.0F, 400.0F}) {
    Object& button = AddPatch(canvas, {x, 0});
    button.Get<Image>().sprite = &sprite;
    AddText(button, "Label", "买", 40);
  }
  EXPECT_EQ(DrawAll().size(), 2U);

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
  EXPECT_THAT(DrawAll().at(0).bounds, Spans(Vec2(0, 0), Vec2(50, 25)));
  EXPECT_THAT(DrawAll().at(0).uv, Spans(Vec2(0, 0), Vec2(0.5F, 0.25F)));

  mask.SetEnabled(false);
  image.fill = Image::Fill::kClockwise;
  image.fill_amount = 0.375F;
  EXPECT_THAT(DrawAll().at(0).bounds, Spans(Vec2(50, 0), Vec2(100, 100)));
  EXPECT_NEAR(DrawAll().at(0).area, 3750.0F, 1.0F);
}

TEST_F(Drawing, GlyphsMatchTheScreensPixelsAndSurviveAFullAtlas) {
  Resize(1281, 721);
  RunFrames();
  AddText(canvas, "Label", "岛", 50);
  const Drawn before = DrawAll().at(0);
  EXPECT_THAT(before.bounds.min, IsNear(glm::round(before.bounds.min), 0.01F));
  EXPECT_THAT(before.uv.size() * Vec2(before.texture->size()), IsNear(before.bounds.size(), 0.01F));

  auto& font = world.Get<Font>();
  for (char32_t character = U'一'; font.generation() == 0; ++character) {
    font.Rasterize(character, 190, 0.0F);
  }
  EXPECT_NE(DrawAll().at(0).uv, before.uv);
}

}  // namespace
}  // namespace isles::ui
