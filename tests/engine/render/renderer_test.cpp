/*
 * Builds small worlds of cards, models, sea and overlays, draws them, and checks single pixels,
 * counts of pixels or the renderer's own figures. A test places its objects, calls Draw and only
 * then reads: Seen takes a point in the world, Pixel a point on the screen with y counted from the
 * bottom. The camera and renderer keep what a test sets, so a later check in the same test starts
 * from the earlier one's settings. Cards made with Paint are unlit, so they can be compared with
 * the colour they were given.
 */
#include "engine/render/renderer.hpp"

#include <fmt/format.h>

#include <array>

#include "engine/assets/model.hpp"
#include "engine/core/data.hpp"
#include "engine/core/temp_folder.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/blob_shadow.hpp"
#include "engine/render/instantiate.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sea_and_sky.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "support/picture_test.hpp"

namespace isles {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

constexpr Vec3 kBlack{0.0F};
constexpr Vec3 kRed{255.0F, 0.0F, 0.0F};
constexpr Vec3 kGreen{0.0F, 255.0F, 0.0F};

// An opacity below one moves the card to the transparent queue and stops it writing depth, so that
// it blends with what lies behind instead of hiding it.
MaterialPtr Paint(unsigned rgb, float opacity = 1.0F) {
  return std::make_shared<Material>(
      Material{.shading = Shading::kUnlit,
               .color = Rgb(rgb, opacity),
               .render_queue = opacity < 1.0F ? render_queue::kTransparent : render_queue::kScenery,
               .z_write = opacity == 1.0F});
}

class RendererTest : public PictureTest {
 protected:
  RendererTest() {
    camera.background = Rgb(0x000000);
    card_.positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    card_.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Two triangles a card, which the triangle count further down rests on: four cards sent make
    // eight.
    card_.indices = {0, 1, 2, 0, 2, 3};
    card_.Finish();
  }

  // Two metres square, facing the camera.
  MeshRenderer& AddCard(const Vec3& position, const MaterialPtr& material) {
    Object& object = world.AddRoot("card");
    object.transform().SetPosition(position);
    return object.Add<MeshRenderer>(card_, std::vector{material});
  }

  template <typename Predicate>
  int CountPixels(const Rect& area, Predicate matches) const {
    int count = 0;
    for (float y = area.min.y; y < area.max.y; ++y) {
      for (float x = area.min.x; x < area.max.x; ++x) count += matches(Pixel({x, y})) ? 1 : 0;
    }
    return count;
  }

 private:
  Mesh card_;
};

// Asks for a clear lead of blue over red, so white foam and grey fail: their lead is 0.
bool IsSea(const Vec3& color) { return color.b > color.r + 80.0F; }

TEST_F(RendererTest, DrawsALitSkinnedPirateOnTheSeaUnderAChineseLabel) {
  camera.transform().SetLocal({0, 1.5F, -3}, FromEuler({5, 0, 0}), Vec3(1.0F));
  world.AddRoot("sea").Add<Sea>();
  world.AddRoot("sky").Add<Sky>();
  Object& pirate = InstantiateModel("models/cast/pirate_2.glb", world.AddRoot("pirate"));
  pirate.transform().SetRotation(FromYaw(180.0F));
  Object& canvas = ui::MakeScreenCanvas(world.AddRoot("canvas")).object();
  ui::Image& panel = ui::AddImage(canvas, "panel", "", ui::Docked(ui::kTop, {}, {900, 240}));
  panel.color = Rgb(0x804000);
  ui::Text& label = ui::AddText(panel.object(), "label", "三岛海盗", 150.0F);
  Draw();

  const Vec3 belly{0.0F, 0.9F, 0.0F};
  EXPECT_FALSE(IsSea(Seen(belly)));
  EXPECT_TRUE(IsSea(Seen({4, 0, 4})));
  EXPECT_LT(Pixel({20, 355}).r + 30.0F, Pixel({20, 209}).r) << "the sky pales toward the horizon";
  EXPECT_THAT(Pixel({175, 355}), IsNear(Vec3(128, 64, 0), 2));
  const auto ink = [&] {
    // The panel's own colour has no blue, so only the glyphs on it can pass.
    return CountPixels(panel.rect().ScreenRect(), [](const Vec3& c) { return c.b > 200.0F; });
  };
  const int first_ink = ink();
  EXPECT_GT(first_ink, 1500);

  // The mesh goes where its bones go, and new glyphs reach a texture that is already uploaded.
  pirate.Descendant("hips").transform().Translate(kRight * 1.5F);
  // This character is not in the first label, and its single stroke covers far less: the ink must
  // drop below half, yet stay above 200 to show that the new glyphs were drawn at all.
  label.SetText("一一一一");
  Draw();
  EXPECT_TRUE(IsSea(Seen(belly)));
  EXPECT_FALSE(IsSea(Seen(belly + kRight * 1.5F)));
  EXPECT_THAT(ink(), testing::AllOf(testing::Gt(200), testing::Lt(first_ink / 2)));
}

TEST_F(RendererTest, TheSunLightsWhatFacesIt) {
  const auto plain = std::make_shared<Material>(Material{.color = Color(0.5F, 0.5F, 0.5F, 1.0F)});
  // A mesh without normals is lit as if they were its y axis.
  AddCard({-2, 0, 5}, plain);
  // Half a turn about z points the mesh's y axis down while the card still faces the camera, so
  // only its light changes.
  AddCard({2, 0, 5}, plain).transform().SetEuler({0, 0, 180});
  Draw();
  // 0.5 is linear light, which sRGB encodes as about 188.
  EXPECT_THAT(Seen({-2, 0, 5}), IsNear(Vec3(188.0F), 6)) << "level ground shows its own colour";
  EXPECT_LT(Seen({2, 0, 5}).g, 130.0F);
}

// Of nine cards, five must go before the draw call is made, each for its own reason: behind the
// camera, too far, on another layer, inactive, or outside the view by its box.
TEST_F(RendererTest, DrawsCopiesInOneCallAndLeavesOutWhatCannotBeSeen) {
  const MaterialPtr red = Paint(0xFF0000);
  for (const float x : {-3.0F, 0.0F, 3.0F}) AddCard({x, 3, 10}, red);
  AddCard({0, 0, -10}, red);
  AddCard({-3, 0, 10}, red).draw_distance = 9.0F;
  AddCard({0, 0, 10}, red).object().SetLayer(4);
  AddCard({3, 0, 10}, red).object().SetActive(false);
  // Turned away, this card is still sent to be drawn and its faces are dropped later: its two
  // triangles count, but its place stays black.
  AddCard({0, -3, 10}, red).transform().SetEuler({0, 180, 0});
  // A long strip above the view, as a chunk of ground can be below it: its bounding sphere reaches
  // into the view, and only its box shows that none of it is there.
  AddCard({0, 30, 10}, red).transform().SetLocalScale({40, 1, 1});
  camera.culling_mask = MaskOf(kDefaultLayer);
  Draw();

  EXPECT_EQ(renderer.stats().draw_calls, 1);
  EXPECT_EQ(renderer.stats().triangles, 8) << "three in sight, and one that shows its back";
  for (const float x : {-3.0F, 0.0F, 3.0F}) {
    EXPECT_THAT(Seen({x, 3, 10}), IsNear(kRed, 2));
    EXPECT_EQ(Seen({x, 0, 10}), kBlack);
  }
  EXPECT_EQ(Seen({0, -3, 10}), kBlack);
}

// Each paint is its own material, so there are five calls, and each must read its own part of the
// placements. Were one to start at the wrong place, its colour would turn up where another's
// belongs.
TEST_F(RendererTest, EveryCallFindsItsCopiesWhereverTheyLie) {
  struct Call {
    unsigned rgb;
    int copies;
    Vec3 place;
  };
  // Small calls share the room for placements; the big ones each outgrow it.
  const std::array<Call, 5> kCalls = {{{0xFF0000, 1, {-3, 0, 10}},
                                       {0x00FF00, 1, {0, 0, 10}},
                                       {0x0000FF, 1, {3, 0, 10}},
                                       {0xFFFF00, 1500, {-3, 3, 10}},
                                       {0xFF00FF, 1500, {3, 3, 10}}}};
  for (const Call& call : kCalls) {
    const MaterialPtr paint = Paint(call.rgb);
    for (int copy = 0; copy < call.copies; ++copy) AddCard(call.place, paint);
  }
  Draw();
  EXPECT_EQ(renderer.stats().draw_calls, 5);
  for (const Call& call : kCalls) {
    const Vec3 color(static_cast<float>(call.rgb >> 16U),
                     static_cast<float>((call.rgb >> 8U) & 0xFFU),
                     static_cast<float>(call.rgb & 0xFFU));
    EXPECT_THAT(Seen(call.place), IsNear(color, 2)) << std::hex << call.rgb;
  }
  EXPECT_EQ(Seen({0, 3, 10}), kBlack);
}

TEST_F(RendererTest, BlendsFromTheBackUnlessASortingOrderSaysOtherwise) {
  // The near card is added first, so drawing in order of creation would blend wrongly. From the
  // back, half green over black makes 0, 128, 0, and half red over that makes 128, 64, 0.
  AddCard({0, 0, 4}, Paint(0xFF0000, 0.5F));
  MeshRenderer& far = AddCard({0, 0, 5}, Paint(0x00FF00, 0.5F));
  Draw();
  EXPECT_THAT(Seen({0, 0, 4}), IsNear(Vec3(128, 64, 0), 3));

  // The higher order draws the far card last: red alone makes 128, 0, 0, and half green over it
  // 64, 128, 0, although green lies behind.
  far.sorting_order = 5;
  Draw();
  EXPECT_THAT(Seen({0, 0, 4}), IsNear(Vec3(64, 128, 0), 3));
}

TEST_F(RendererTest, ACameraDrawsIntoATextureTheRightWayUp) {
  RenderTexture texture({64, 64});
  auto& second = world.AddRoot("second camera").Add<Camera>();
  second.target_texture = &texture;
  second.background = Rgb(0x00FF00);
  // The layers keep the two views apart: this camera sees the red card, but not the card that
  // shows its own texture.
  second.culling_mask = MaskOf(4);
  // Covers x and y from 0 to 2, so just the upper right quarter of the second camera's view.
  // Reading that quarter and its two neighbours tells a right picture from one flipped either way.
  AddCard({1, 1, 2}, Paint(0xFF0000)).object().SetLayer(4);
  camera.culling_mask = MaskOf(kDefaultLayer);
  const MaterialPtr screen = Paint(0xFFFFFF);
  screen->main_texture = &texture;
  AddCard({0, 0, 3}, screen);
  Draw();

  EXPECT_THAT(Seen({0.5F, 0.5F, 3}), IsNear(kRed, 2));
  EXPECT_THAT(Seen({0.5F, -0.5F, 3}), IsNear(kGreen, 2));
  EXPECT_THAT(Seen({-0.5F, 0.5F, 3}), IsNear(kGreen, 2));
}

Image Filled(glm::ivec2 size, Color32 color) {
  Image image{size, {}};
  for (int pixel = 0; pixel < size.x * size.y; ++pixel) {
    image.bytes.insert(image.bytes.end(), {color.r, color.g, color.b, color.a});
  }
  return image;
}

TEST_F(RendererTest, ABigPictureLongUnseenOrOfAnEndedSceneLeavesTheCardAndComesBackWhole) {
  const TempFolder folder;
  constexpr glm::ivec2 kBig{2048, 1024};  // Eight megabytes.
  std::vector<std::unique_ptr<Texture>> pictures;
  for (const auto& [size, color] : {std::pair{kBig, Color32{255, 0, 0, 255}},
                                    std::pair{glm::ivec2{4, 4}, Color32{0, 0, 255, 255}}}) {
    const std::filesystem::path file = folder.path() / fmt::format("{}.png", pictures.size());
    WritePng(Filled(size, color), file);
    const std::string png = ReadFile(file);
    pictures.push_back(
        std::make_unique<Texture>(std::vector<std::uint8_t>(png.begin(), png.end()), "picture"));
  }
  Texture written(kBig, Texture::Format::kRgba);
  written.Write({0, 0}, {4, 4}, Filled({4, 4}, {0, 255, 0, 255}).bytes);
  std::vector<MeshRenderer*> cards;
  for (const Texture* texture : {pictures[0].get(), &written, pictures[1].get()}) {
    const MaterialPtr material = Paint(0xFFFFFF);
    material->main_texture = texture;
    // The cards stand at x = -2.5, 0 and 2.5, since size() is read before the new card is pushed.
    // The small picture comes last and so stands at the right.
    cards.push_back(&AddCard({2.5F * static_cast<float>(cards.size()) - 2.5F, 0, 6}, material));
  }
  const auto show = [&cards](bool shown) {
    for (MeshRenderer* card : cards) card->object().SetActive(shown);
  };
  // Small, so that the frames go by quickly.
  world.Get<Screen>() = {.width = 8, .height = 8};
  // The first frame brings all three textures over, so its figure is the one to return to.
  renderer.Capture(world);
  const std::size_t all = renderer.stats().texture_bytes;

  show(false);
  for (int frame = 0; frame < 3601; ++frame) renderer.Capture(world);
  EXPECT_EQ(renderer.stats().texture_bytes, all - 2048 * 1024 * 4)
      << "the big picture goes; the small one and the written texture, which no file could bring "
         "back, stay";

  show(true);
  renderer.Capture(world);
  EXPECT_EQ(renderer.stats().texture_bytes, all);
  // Back to full size, since the byte count alone would not show that the right pixels returned.
  world.Get<Screen>() = {.width = 640, .height = 360};
  Draw();
  EXPECT_THAT(Seen({-2.5F, 0, 6}), IsNear(kRed, 2));
  EXPECT_THAT(Seen({2.5F, 0, 6}), IsNear(Vec3(0.0F, 0.0F, 255.0F), 2));

  // The next scene starts without it, though it is shown again at once.
  world.Get<Screen>() = {.width = 8, .height = 8};
  renderer.Capture(world);
  ASSERT_EQ(renderer.stats().texture_bytes, all);
  // The frames after the scene is cleared still need a camera. The pointers in cards are not used
  // past this point.
  camera.object().KeepAcrossScenes();
  world.ClearScene();
  renderer.Capture(world);
  EXPECT_EQ(renderer.stats().texture_bytes, all - 2048 * 1024 * 4);
  const MaterialPtr material = Paint(0xFFFFFF);
  material->main_texture = pictures[0].get();
  AddCard({0, 0, 6}, material);
  renderer.Capture(world);
  EXPECT_EQ(renderer.stats().texture_bytes, all);
}

TEST_F(RendererTest, AFarPictureShowsTheAverageOfItsPixels) {
  // Black and white pixels by turns.
  constexpr glm::ivec2 kSize{64, 32};
  Texture checks(kSize, Texture::Format::kRgba);
  std::vector<std::uint8_t> bytes;
  for (int pixel = 0; pixel < kSize.x * kSize.y; ++pixel) {
    // Column plus row decides: pixels 0 and 65 are white, 1 and 64 black. Equal shares average to
    // about 128, while picking out single pixels would give 0 or 255.
    const std::uint8_t value = (pixel % kSize.x + pixel / kSize.x) % 2 == 0 ? 255 : 0;
    bytes.insert(bytes.end(), {value, value, value, 255});
  }
  checks.Write({0, 0}, kSize, bytes);
  checks.mipmapped = true;
  const MaterialPtr material = Paint(0xFFFFFF);
  material->main_texture = &checks;
  AddCard({0, 0, 35}, material);
  Draw();
  for (const float x : {-0.6F, -0.3F, 0.0F, 0.3F, 0.6F}) {
    EXPECT_THAT(Seen({x, 0.2F, 35}), IsNear(Vec3(128.0F), 8)) << "grey at " << x;
  }
}

TEST_F(RendererTest, EdgesAreSmoothedOrBlurredAndOverlaysStaySharp) {
  // The tilt makes the edges cut through pixels, which come out part red wherever edges are
  // softened. The edges of an upright card could fall in line with the pixel grid and show
  // nothing.
  AddCard({0, 0, 4}, Paint(0xFF0000)).transform().SetEuler({0, 0, 20});
  Object& canvas = ui::MakeScreenCanvas(world.AddRoot("canvas")).object();
  ui::AddImage(canvas, "patch", "", ui::Docked(ui::kBottomLeft, {}, {90, 90}));
  const auto soft_pixels = [&](AntiAliasing kind) {
    renderer.anti_aliasing = kind;
    Draw();
    return CountPixels({{100, 0}, {540, 360}}, [](const Vec3& c) { return c.r > 20 && c.r < 235; });
  };
  EXPECT_EQ(soft_pixels(AntiAliasing::kNone), 0);
  for (const AntiAliasing kind : {AntiAliasing::kEdgeFilter, AntiAliasing::kMultisample}) {
    EXPECT_THAT(soft_pixels(kind), testing::AllOf(testing::Gt(300), testing::Lt(1500)));
  }
  camera.blur = true;
  // With anti-aliasing off, the soft pixels counted here are the blur's work.
  EXPECT_GT(soft_pixels(AntiAliasing::kNone), 4000);
  // 90 canvas units come to 30 pixels on this screen: 28 lies inside the patch and 31 outside, so
  // a blurred edge would show at either.
  EXPECT_EQ(Pixel({28, 10}), Vec3(255.0F));
  EXPECT_EQ(Pixel({31, 10}), kBlack);
}

TEST_F(RendererTest, OverlaysBlendOverAFilteredSceneAsOverASharpOne) {
  AddCard({0, 0, 4}, Paint(0xFF0000));
  Object& canvas = ui::MakeScreenCanvas(world.AddRoot("canvas")).object();
  ui::AddImage(canvas, "veil", "", ui::Docked(ui::kCenter, {}, {60, 60})).color =
      Rgb(0x2040FF, 0.5F);
  ui::AddImage(canvas, "patch", "", ui::Docked(ui::kBottomLeft, {}, {90, 90}));
  const auto seen = [&](AntiAliasing kind) {
    renderer.anti_aliasing = kind;
    Draw();
    // In turn: the veil over the card, the card alone, the empty background and the opaque patch.
    // The veil is 20 pixels across, so a point 50 above the centre is clear of it.
    return std::array{Pixel({320, 180}), Pixel({320, 230}), Pixel({10, 340}), Pixel({10, 10})};
  };
  const auto sharp = seen(AntiAliasing::kNone);
  // The veil's 32, 64, 255 and the card's 255, 0, 0 average to 143.5, 32, 127.5.
  EXPECT_THAT(sharp[0], IsNear(Vec3(143, 32, 128), 2)) << "half the veil, half the card";
  EXPECT_THAT(sharp[1], IsNear(kRed, 0));
  EXPECT_EQ(sharp[2], kBlack);
  EXPECT_EQ(sharp[3], Vec3(255.0F));
  const auto smoothed = seen(AntiAliasing::kEdgeFilter);
  for (std::size_t i = 0; i < sharp.size(); ++i) EXPECT_THAT(smoothed[i], IsNear(sharp[i], 1));
}

TEST_F(RendererTest, TheSeaFoamsAtAShoreAndDeepensAwayFromIt) {
  // A beach that crosses the waterline at z = 0 and falls toward -z.
  Transform& beach = AddCard({0, 0, 0}, Paint(0x804000)).transform();
  // A tilt of 70 degrees leaves a slope of 20: the beach is about 1.1 high at z = 3 and 1.8 deep
  // at z = -5. It ends near z = -14, so the point at -22 is open sea.
  beach.SetLocal({}, FromEuler({70, 0, 0}), Vec3(15.0F));
  // Relies on the beach being the second root; another root added ahead of it would pass the wrong
  // object.
  world.AddRoot("sea").Add<Sea>().AddShores(*world.roots()[1]);
  camera.transform().SetLocal({0, 30, -8}, FromEuler({90, 0, 0}), Vec3(1.0F));
  Draw();

  EXPECT_THAT(Seen({0, 0, -0.1F}), IsNear(Vec3(255.0F), 40));
  EXPECT_FALSE(IsSea(Seen({0, 1, 3})));
  EXPECT_TRUE(IsSea(Seen({0, 0, -5})));
  EXPECT_GT(Seen({0, 0, -5}).g, Seen({0, 0, -22}).g + 40.0F);
}

TEST_F(RendererTest, AShadowLiesOnTheGroundAndFadesAsItsOwnerRises) {
  AddCard({0, -2, 4}, Paint(0xFFFFFF)).transform().SetEuler({90, 0, 0});
  // The ground as physics knows it: a box 1 high centred at -2.5 has its top at -2, level with the
  // white card that is seen.
  world.AddRoot("ground").Add<BoxCollider>(Vec3(20, 1, 20), Vec3(0, -2.5F, 0));
  Transform& owner = world.AddRoot("owner").Add<BlobShadow>(0.5F, kAllLayers).transform();
  const auto brightness_under = [&](float height) {
    owner.SetPosition({0, height - 2.0F, 4});
    Draw();
    return Seen({0, -2, 4}).r;
  };
  const float standing = brightness_under(0.0F);
  EXPECT_LT(standing, 160.0F);
  EXPECT_THAT(brightness_under(4.0F), testing::AllOf(testing::Gt(standing), testing::Lt(230.0F)));
  EXPECT_GT(brightness_under(12.0F), 250.0F);
}

TEST_F(RendererTest, ScreenPointsRaysAndPixelsAgree) {
  camera.transform().SetLocal({3, 2, -4}, FromEuler({15, -20, 5}), Vec3(1.0F));
  const Vec3 point{2.0F, 1.0F, 6.0F};
  AddCard(point, Paint(0xFF0000)).transform().SetLocalScale(Vec3(0.1F));
  for (const float orthographic_size : {0.0F, 6.0F}) {
    camera.orthographic_size = orthographic_size;
    Draw();
    EXPECT_THAT(Seen(point), IsNear(kRed, 2));
    // To the screen and back: going as far along the ray as the point is from its origin must
    // reach the point again.
    const Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(point));
    EXPECT_THAT(ray.At(glm::distance(ray.origin, point)), IsNear(point, 1e-3F));
  }
  EXPECT_LT(camera.WorldToScreenPoint({3, 2, -9}).z, 0.0F);
  camera.orthographic_size = 0.0F;
  // The camera's own place has a depth of zero, and perspective divides by depth; the result must
  // still be finite.
  EXPECT_TRUE(IsFinite(camera.WorldToScreenPoint(camera.transform().position())));
}

TEST_F(RendererTest, ABrokenShaderIsNamedInOneLine) {
  const TempFolder folder;
  // The copy must come before the write: by default it fails on a file that already exists, and
  // the broken water.frag has to be the one that remains.
  std::filesystem::copy(world.Get<Assets>().PathOf("shaders"), folder.path());
  folder.Write("water.frag", "void main() { oops }");
  EXPECT_THAT([&] { Renderer{folder.path()}; },
              ThrowsMessage<LoadError>(AllOf(HasSubstr("water.frag"), Not(HasSubstr("\n")))));
}

}  // namespace
}  // namespace isles
