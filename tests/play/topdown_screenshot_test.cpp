/*
 * Presses the key that writes a top-down picture of the islands, first with the save made to fail
 * and then with it succeeding, and reads the PNG back to check its size and two of its pixels.
 */
#include "engine/assets/image.hpp"
#include "game/camera/render_tools.hpp"
#include "play/play_test.hpp"

namespace isles {
namespace {

using TopdownScreenshotTest = PlayTest;

TEST_F(TopdownScreenshotTest, ThePKeySavesTheIslandsAtTheToolsOwnSizeOrSaysThatItCouldNot) {
  StartGame();
  // The full size takes many seconds to encode.
  The<TopdownCamera>().superResolutionWidth = 768;
  The<TopdownCamera>().superResolutionHeight = 432;
  const auto press = [this] {
    world().Get<Input>().PostKey("p");
    game().Step(2);
  };
  const auto file = options.data_dir / "TopDownScreenshot.png";

  // A folder under the picture's own name makes the write fail, and taking it away lets the second
  // press succeed.
  std::filesystem::create_directory(file);
  press();
  EXPECT_THAT(std::exchange(log.errors, {}), testing::ElementsAre(testing::HasSubstr(file)));

  std::filesystem::remove(file);
  press();
  EXPECT_THAT(log.infos, testing::Contains("Screenshot saved to: " + file.string()).Times(1));
  const std::string png = ReadFile(file);
  const Image picture = DecodePng(std::vector<std::uint8_t>(png.begin(), png.end()), "picture");
  ASSERT_EQ(picture.size, glm::ivec2(768, 432));
  const auto is_sea = [&](int x, int y) { return picture.At(x, y).b > picture.At(x, y).r + 80; };
  EXPECT_TRUE(is_sea(5, 5));
  EXPECT_FALSE(is_sea(384, 117)) << "the first island";
}

}  // namespace
}  // namespace isles
