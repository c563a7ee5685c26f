/*
 * Builds small binary glTF files and pictures in a temporary folder and checks what the asset
 * loaders make of them, whole and damaged. `Glb` packs the JSON of one triangle with its numbers,
 * and `Load` writes the result to disk and reads it back through `assets`, so a test damages a
 * copy of the JSON or cuts the bytes before loading. The picture tests write a PNG or a JPEG and
 * compare pixels read whole, in bands, or again after being dropped. A refusal must be a
 * `LoadError` that names the file.
 */
#include "engine/assets/model.hpp"

#include <stb/stb_image_write.h>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.hpp"
#include "engine/core/temp_folder.hpp"
#include "support/world_test.hpp"

namespace isles {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// One triangle that faces glTF's +z, under a node that is moved, turned and animated.
constexpr const char* kTriangle = R"({
  "asset": {"version": "2.0"},
  "buffers": [{"byteLength": 56}],
  "bufferViews": [{"buffer": 0, "byteLength": 56}],
  "accessors": [
    {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
    {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "type": "SCALAR", "count": 1},
    {"bufferView": 0, "byteOffset": 40, "componentType": 5126, "type": "VEC3", "count": 1}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}],
  "materials": [{"name": "foliage_palm", "doubleSided": true}],
  "nodes": [
    {"name": "arm", "children": [1], "translation": [2, 0, 0], "rotation": [0, 0.7071, 0, 0.7071]},
    {"name": "leaf", "mesh": 0, "translation": [0, 0, 1], "extras": {"sizes": [1, 2.5]}}],
  "animations": [{"name": "wave", "samplers": [{"input": 1, "output": 2}],
                  "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]}]})";
constexpr std::array<float, 14> kNumbers = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0.5F, 4, 5, 6, 0};

// GLB wants little-endian words and this copies the host's own byte order, so the tests need a
// little-endian host.
std::string Word(std::size_t value) {
  const auto word = static_cast<std::uint32_t>(value);
  return {reinterpret_cast<const char*>(&word), sizeof word};
}

std::string Glb(const nlohmann::json& document) {
  std::string json = document.dump();
  // A chunk's length must be a multiple of four, and JSON is padded with spaces: 61 bytes become
  // 64. The numbers need no padding, being 56 bytes already.
  json.resize((json.size() + 3) / 4 * 4, ' ');
  // The explicit length 4 keeps the zero byte of "BIN\0", which a plain C string would lose.
  const std::string chunks = Word(json.size()) + "JSON" + json + Word(sizeof kNumbers) +
                             std::string("BIN\0", 4) +
                             std::string(reinterpret_cast<const char*>(&kNumbers), sizeof kNumbers);
  // The total length counts the file's own 12-byte header: the magic, the version and this word.
  return "glTF" + Word(2) + Word(chunks.size() + 12) + chunks;
}

class ModelTest : public testing::Test {
 protected:
  const Model& Load(std::string_view bytes) {
    folder.Write("thing.glb", bytes);
    return assets.Get<Model>("thing.glb");
  }

  // Must stay above `assets`, whose initializer asks it for the path.
  TempFolder folder;
  Assets assets{folder.path()};
  const nlohmann::json triangle = nlohmann::json::parse(kTriangle);
};

TEST_F(ModelTest, EverythingIsMirroredIntoTheEnginesSpace) {
  const Model& model = Load(Glb(triangle));
  const ModelNode& leaf = model.Node("leaf");
  // In glTF's space the arm's quarter turn about y takes the leaf's (0, 0, 1) to (1, 0, 0), and
  // the arm's (2, 0, 0) makes that (3, 0, 0). Mirroring x gives -3.
  EXPECT_THAT(Vec3(model.PlacementOf(leaf)[3]), IsNear(Vec3(-3, 0, 0), 1e-4F));

  const auto corner = [&](int i) { return leaf.mesh->positions[leaf.mesh->indices[i]]; };
  // Mirroring x alone would turn the triangle's front to -z, so the order of its corners must be
  // reversed as well for it to go on facing +z.
  EXPECT_EQ(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), kForward);
  EXPECT_EQ(leaf.mesh->bounds.min, Vec3(-1, 0, 0));
  EXPECT_EQ(leaf.materials.at(0)->shading, Shading::kFoliage);
  EXPECT_EQ(leaf.extras["sizes"].As<Vec2>(), Vec2(1.0F, 2.5F));

  const AnimationClip& wave = *model.FindClip("wave");
  EXPECT_EQ(wave.duration, 0.5F);
  EXPECT_EQ(wave.channels.at(0).node, "arm");
  EXPECT_EQ(Vec3(wave.channels.at(0).values.at(0)), Vec3(-4, 5, 6));
}

TEST_F(ModelTest, AMalformedFileIsRefusedByName) {
  const auto refused =
      ThrowsMessage<LoadError>(AllOf(HasSubstr("thing.glb"), Not(HasSubstr("\n"))));
  // Each row breaks one rule and leaves the rest of the document valid. A count of 300 needs 3600
  // of the 56 bytes, while "VEC4" needs only 48, so that the type itself must be checked. Accessor
  // 2 holds one normal for three corners, accessor 0 gives three values for one key time, and the
  // child 0 makes the arm its own descendant.
  const std::pair<const char*, nlohmann::json> damages[] = {
      {"/accessors/0/count", 300},
      {"/accessors/0/count", 2},
      {"/accessors/0/type", "VEC4"},
      {"/accessors/0/bufferView", 7},
      {"/bufferViews/0/byteLength", 4000},
      {"/buffers/0/byteLength", 0},
      {"/meshes/0/primitives/0/material", 9},
      {"/meshes/0/primitives/0/attributes/NORMAL", 2},
      {"/nodes/1/mesh", 3},
      {"/nodes/1/skin", 0},
      {"/nodes/1/children", {0}},
      {"/nodes/0/translation", {1, 2}},
      {"/animations/0/samplers/0/output", 0},
      {"/animations/0/channels/0/target/node", 5}};
  for (const auto& [path, value] : damages) {
    nlohmann::json damaged = triangle;
    // Assigning through a pointer adds a missing last member, which is how "NORMAL" and "skin" get
    // in.
    damaged[nlohmann::json::json_pointer(path)] = value;
    EXPECT_THAT([&] { Load(Glb(damaged)); }, refused) << path;
  }
  // These cuts leave an empty file, a part of the 12-byte header, and a JSON chunk that stops
  // short of its stated length.
  for (const std::size_t length : {0, 10, 200}) {
    EXPECT_THAT([&] { Load(Glb(triangle).substr(0, length)); }, refused) << length;
  }
  // Last, as the whole file stays loaded.
  EXPECT_THAT([&] { Load(Glb(triangle)).MeshOf("arm"); }, refused);
}

TEST_F(ModelTest, PicturesKeepTheirRowsAndADamagedOneIsRefusedByName) {
  const Image image{{1, 2}, {1, 2, 3, 4, 5, 6, 7, 8}};
  WritePng(image, folder.path() / "good.png", PngChannels::kRgba);
  EXPECT_THAT(assets.Get<Texture>("good.png").bytes(), testing::ElementsAreArray(image.bytes));

  const std::string png = ReadFile(folder.path() / "good.png");
  // A PNG's signature takes 8 bytes and its header chunk 25 more, so 5 cuts the signature and 45
  // the chunk after the header. Loading and decoding share one lambda, as either may be the step
  // that refuses.
  for (const std::size_t length : {5, 45}) {
    folder.Write("bad.png", png.substr(0, length));
    EXPECT_THAT([&] { Texture::Load(assets, "bad.png")->bytes(); },
                ThrowsMessage<LoadError>(HasSubstr("bad.png")));
  }
  // Linux lets this device be opened but fails the writes to it as if the disk were full.
  EXPECT_THROW(WritePng(image, "/dev/full"), std::runtime_error);
}

// What `ReadPictureRows` hands over, laid out as a whole image is, checking the order of the bands.
Image ReadInBands(std::span<const std::uint8_t> picture, glm::ivec2 size, int band_rows) {
  Image read{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x * size.y * 4))};
  // Bands arrive from the top of the picture, which has the highest row numbers. With 5 rows in
  // bands of 2, starts of 3, 1 and 0 would pass; a gap, an overlap or a missing last band would
  // not.
  int next_top = size.y;
  ReadPictureRows(picture, "bands", band_rows,
                  [&](int first, int rows, std::span<const std::uint8_t> pixels) {
                    EXPECT_EQ(first + rows, next_top);
                    EXPECT_LE(rows, band_rows);
                    next_top = first;
                    std::ranges::copy(pixels, read.bytes.begin() + first * size.x * 4);
                  });
  EXPECT_EQ(next_top, 0) << band_rows;
  return read;
}

TEST_F(ModelTest, APictureReadInBandsGivesTheRowsOfTheWholeFromTheTopDown) {
  Image image{{3, 5}, {}};
  // The cast wraps above 255, so the last byte, 59 * 7 = 413, is stored as 157.
  for (int i = 0; i < 3 * 5 * 4; ++i) image.bytes.push_back(static_cast<std::uint8_t>(i * 7));
  for (const PngChannels channels : {PngChannels::kRgb, PngChannels::kRgba}) {
    WritePng(image, folder.path() / "bands.png", channels);
    const std::string file = ReadFile(folder.path() / "bands.png");
    const std::span png(reinterpret_cast<const std::uint8_t*>(file.data()), file.size());
    const Image whole = DecodePng(png, "bands.png");
    // The heights cover single rows, an uneven last band, exactly the whole picture, and more rows
    // than it has.
    for (const int band_rows : {1, 2, 5, 7}) {
      EXPECT_EQ(ReadInBands(png, image.size, band_rows).bytes, whole.bytes) << band_rows;
    }
    // Damage after the header is found while reading the rows.
    for (const std::size_t length : {45, 60}) {
      EXPECT_THAT(
          [&] {
            ReadPictureRows(png.first(length), "cut.png", 1,
                            [](int, int, std::span<const std::uint8_t>) {});
          },
          ThrowsMessage<LoadError>(HasSubstr("cut.png")));
    }
  }
  // A ground's photograph is read whole by another decoder, and handed over the same way.
  std::string jpeg;
  // The writer hands over its output in pieces, so each is appended.
  const auto append = [](void* to, void* data, int size) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
  };
  ASSERT_NE(
      stbi_write_jpg_to_func(append, &jpeg, image.size.x, image.size.y, 4, image.bytes.data(), 90),
      0);
  const std::span photo(reinterpret_cast<const std::uint8_t*>(jpeg.data()), jpeg.size());
  // JPEG is lossy, so the bands are compared with a whole decoding and not with `image`.
  const Image whole = DecodePng(photo, "bands.jpg");
  ASSERT_EQ(whole.size, image.size);
  for (const int band_rows : {1, 2, 5, 7}) {
    EXPECT_EQ(ReadInBands(photo, image.size, band_rows).bytes, whole.bytes) << band_rows;
  }
  // The last length drops only the two bytes of the end marker, and even that must be refused.
  for (const std::size_t length : {std::size_t{3}, jpeg.size() / 2, jpeg.size() - 2}) {
    for (const bool whole_at_once : {false, true}) {
      EXPECT_THAT(
          [&] {
            if (whole_at_once) DecodePng(photo.first(length), "cut.jpg");
            ReadPictureRows(photo.first(length), "cut.jpg", 1,
                            [](int, int, std::span<const std::uint8_t>) {});
          },
          ThrowsMessage<LoadError>(HasSubstr("cut.jpg")))
          << length;
    }
  }
}

TEST_F(ModelTest, APictureThatForgetsItsPixelsDecodesThemAgainButAWrittenOneKeepsThem) {
  const Image image{{1, 2}, {1, 2, 3, 4, 5, 6, 7, 8}};
  WritePng(image, folder.path() / "good.png", PngChannels::kRgba);
  const Texture& pristine = assets.Get<Texture>("good.png");
  ASSERT_THAT(pristine.bytes(), testing::ElementsAreArray(image.bytes));
  pristine.ForgetPixels();
  EXPECT_THAT(pristine.bytes(), testing::ElementsAreArray(image.bytes));

  // This is a separate texture, so that writing to it leaves the one held by `assets` alone.
  const std::unique_ptr<Texture> written = Texture::Load(assets, "good.png");
  const std::array<std::uint8_t, 4> red = {255, 0, 0, 255};
  // One pixel in row 1 replaces bytes 4 to 7. The file still holds the old ones, so decoding it
  // again would lose the write.
  written->Write({0, 1}, {1, 1}, red);
  written->ForgetPixels();
  EXPECT_THAT(written->bytes(), testing::ElementsAre(1, 2, 3, 4, 255, 0, 0, 255));
}

}  // namespace
}  // namespace isles
