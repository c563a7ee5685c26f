#pragma once

#include "engine/input/input.hpp"
#include "engine/input/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "support/world_test.hpp"

namespace isles {

// A world with one canvas on a 1920 x 1080 screen, where a unit is a pixel, and fingers for it.
class UiTest : public WorldTest {
 protected:
  UiTest() {
    Resize(1920, 1080);
    ui::MakeScreenCanvas(canvas);
  }

  void Resize(int width, int height) {
    world.Get<Screen>().width = width;
    world.Get<Screen>().height = height;
  }

  // A plain patch, given by the bottom left corner of it in its parent.
  static Object& AddPatch(Object& parent, Vec2 corner, Vec2 size = {100.0F, 100.0F}) {
    return ui::AddImage(parent, "Patch", "", ui::At(ui::kBottomLeft, corner + size * 0.5F, size))
        .object();
  }

  // Each takes one frame.
  void Down(Vec2 at, int finger = 0) { Finger(FingerEvent::Kind::kDown, at, finger); }
  void Move(Vec2 to, int finger = 0) { Finger(FingerEvent::Kind::kMove, to, finger); }
  void Up(Vec2 at, int finger = 0) { Finger(FingerEvent::Kind::kUp, at, finger); }
  void Finger(FingerEvent::Kind kind, Vec2 at, int finger) {
    world.Get<Input>().Post({finger, kind, at});
    RunFrames();
  }
  void Tap(Vec2 at) {
    Down(at);
    Up(at);
  }

  Object& canvas = world.AddRoot("Canvas");
};

}  // namespace isles
