/*
 * Tests two ways of playing without a touch screen: keys and a wheel that act through fingers on
 * the on-screen controls, and text commands answered in JSON. For the keys, Run lets them update
 * before every frame; for the commands, the replies themselves are checked.
 */
#include "app/desktop/key_fingers.hpp"
#include "app/harness/commands.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_scene.hpp"
#include "play/play_test.hpp"

namespace isles {
namespace {

using testing::HasSubstr;

class KeysTest : public PlayTest {
 protected:
  void SetUp() override {
    StartGame();
    // Built after StartGame, since it works on the running world.
    keys.emplace(world());
  }

  void Run(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      // Comes before the step, so that the frame sees the touches the keys have just made.
      keys->Update();
      game().Step();
    }
  }

  float CameraDistance() {
    return glm::distance(world().Get<RenderScene>().MainCamera()->transform().position(),
                         State().player.position);
  }

  std::optional<app::KeyFingers> keys;
};

TEST_F(KeysTest, RunJumpAndSheatheThroughTheControlsOnTheScreen) {
  const Vec3 start = State().player.position;
  keys->Press("w");
  Run(60);
  EXPECT_GT(State().player.position.z, start.z + 3);

  for (const char* key : {"space", "1"}) {
    // Pressed and released with no frame between: so short a stroke still has to count, and while
    // "w" is held.
    keys->Press(key);
    keys->Release(key);
  }
  keys->Release("w");
  const float ground = State().player.position.y;
  Run(20);
  EXPECT_GT(State().player.position.y, ground + 1);
  EXPECT_EQ(State().player.weapon, std::nullopt);
  // Every finger that the keys put down has been lifted again.
  EXPECT_THAT(world().Get<Input>().touches(), testing::IsEmpty());
}

TEST_F(KeysTest, TheWheelZoomsBothWays) {
  const float start = CameraDistance();
  // A negative scroll moves the camera away.
  keys->Scroll(-3);
  Run(60);
  const float far = CameraDistance();
  EXPECT_GT(far, start + 0.5F);
  keys->Scroll(3);
  Run(60);
  EXPECT_LT(CameraDistance(), far - 0.5F);
}

using CommandsTest = PlayTest;

TEST_F(CommandsTest, ABadLineGetsAnErrorAndTheRunGoesOn) {
  Launch();
  app::Commands commands(game());
  // Unknown words, missing, surplus or unusable arguments, and a byte that is not valid UTF-8 each
  // get an error as their answer.
  for (const char* line : {"", "fly", "step", "step -1", "step 1 2", "touch 0 press 1 1",
                           "touch 0 down nan 1", "place 0 0 0", "\xff", "quit now"}) {
    EXPECT_THAT(commands.Answer(line), HasSubstr(R"({"ok":false,"error":")")) << line;
  }
  // The game is still loading, so none of the refused steps has advanced it.
  EXPECT_EQ(commands.Answer("state"), R"({"ok":true,"scene":"loading","ad":null})");
  commands.Answer("step 120");

  const DataNode state = DataNode::Parse(commands.Answer("state"), "state");
  EXPECT_EQ(state["player"]["max_hp"].As<int>(), 100);
  EXPECT_THAT(commands.Answer("ui"), HasSubstr(R"("name":"move_stick")"));
  // "quit now" was refused as a whole and not taken for "quit".
  EXPECT_FALSE(commands.has_quit());
  commands.Answer("quit");
  EXPECT_TRUE(commands.has_quit());
}

}  // namespace
}  // namespace isles
