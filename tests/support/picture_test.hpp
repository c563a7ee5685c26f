#pragma once

#include <cstdlib>

#include "engine/assets/assets.hpp"
#include "engine/input/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/window.hpp"
#include "support/world_test.hpp"

namespace isles {

// A world that is drawn without a display, by a camera at the origin that looks along +z.
// With ISLES_TEST_PICTURES set to a folder, each test leaves its last picture there.
class PictureTest : public WorldTest {
 protected:
  PictureTest() { world.Get<Screen>() = {.width = 640, .height = 360}; }

  void Draw() {
    RunFrames();
    picture = renderer.Capture(world);
    if (const char* folder = std::getenv("ISLES_TEST_PICTURES")) {
      const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
      WritePng(picture, std::filesystem::path(folder) / (test + ".png"));
    }
  }

  // Red, green and blue from 0 to 255.
  Vec3 Pixel(Vec2 at) const { return picture.At(ToInt(at.x), ToInt(at.y)); }
  Vec3 Seen(const Vec3& point) const { return Pixel(camera.WorldToScreenPoint(point)); }

  std::unique_ptr<Window> context = Window::Offscreen();
  Renderer renderer{world.Get<Assets>().PathOf("shaders")};
  Camera& camera = world.AddRoot("camera").Add<Camera>();
  Image picture;
};

}  // namespace isles
