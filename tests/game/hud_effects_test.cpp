/*
 * Runs the HUD's button, bob and loading text effects through time and compares scale, colour,
 * position and text at chosen moments. The images or the label hang on one root object, and a test
 * triggers the effect or simply lets seconds pass.
 */
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/hud/hud_details.hpp"
#include "game/hud/loop_effects.hpp"
#include "game/hud/press_effects.hpp"
#include "support/world_test.hpp"

namespace isles {
namespace {

class HudEffectsTest : public WorldTest {
 protected:
  ui::Image& NewImage() { return ui::AddImage(root, "image", "", ui::Centered({0, 0}, Vec2(100))); }

  Object& root = world.AddRoot("root");
};

TEST_F(HudEffectsTest, PressesShrinkFromTheRestingScaleHoweverFastTheyCome) {
  ui::Image& face = NewImage();
  // A resting scale other than 1 shows that the effect works from the scale it found.
  face.transform().SetLocalScale(Vec3(2.0F));
  auto& effect = face.object().Add<ButtonSmallerBiggerClickEffect>();
  effect.images = {&face};
  RunFrames();
  // The presses come before the effect has settled. Were each to shrink from the scale it met, the
  // result would fall below 1.9, which is one step under the resting 2.0.
  for (int press = 0; press < 3; ++press) {
    effect.ButtonUp();
    RunFrames(2);
    effect.ButtonDown();
    RunSeconds(0.25F);
  }
  EXPECT_THAT(face.transform().local_scale(), IsNear(Vec3(1.9F), 1e-5F));
  EXPECT_THAT(face.color, IsNear(effect.target_color, 1e-5F));

  effect.ButtonOneshotPlayEffect();
  RunSeconds(0.5F);
  EXPECT_THAT(face.transform().local_scale(), IsNear(Vec3(2.0F), 1e-5F));
  EXPECT_THAT(face.color, IsNear(kWhite, 1e-5F));
}

TEST_F(HudEffectsTest, OverlappingBurstsFollowEachOtherAndSnapBack) {
  auto& effect = root.Add<ButtonExplodeTwiceColorEffect>();
  ui::Image& first = *(effect.image_white_first = &NewImage());
  ui::Image& second = *(effect.image_white_second = &NewImage());
  RunFrames();
  // At rest they are not drawn, since they lie behind the button.
  EXPECT_FALSE(first.enabled() || second.enabled());
  effect.ButtonUp();
  RunSeconds(0.15F);
  EXPECT_LT(first.color.a, 1.0F);
  EXPECT_EQ(second.color, kWhite);
  EXPECT_TRUE(first.enabled());
  EXPECT_FALSE(second.enabled());
  effect.ButtonUp();
  // Counted from the first press, this ends at 0.30 s, the next check is at 0.55 s and the last at
  // 1.0 s. The second press came at 0.15 s, so its bursts end that much later.
  RunSeconds(0.15F);
  EXPECT_GT(second.transform().local_scale().x, 1.0F);
  // The first burst of the first image is over, its second is not.
  RunSeconds(0.25F);
  EXPECT_TRUE(first.enabled());

  RunSeconds(0.45F);
  for (const ui::Image* image : {&first, &second}) {
    EXPECT_EQ(image->transform().local_scale(), Vec3(1.0F));
    EXPECT_EQ(image->color, kWhite);
    EXPECT_FALSE(image->enabled());
  }
}

TEST_F(HudEffectsTest, ABobGoesAlongItsAngleAndBackUntilItIsDestroyed) {
  ui::RectTransform& rect = NewImage().rect();
  auto& bob = rect.object().Add<MoveUpDown>();
  bob.angle = 90.0F;
  // At 90 degrees the path points straight up, and one leg takes 0.7 s: out to 50, back to 0, out
  // again.
  for (const float height : {50.0F, 0.0F, 50.0F}) {
    RunSeconds(0.7F);
    EXPECT_THAT(rect.anchored_position(), IsNear(Vec2(0.0F, height), 0.5F));
  }
  bob.DestroyComponent();
  // Still bobbing, the image would be back near 0 after this.
  RunSeconds(0.7F);
  EXPECT_GT(rect.anchored_position().y, 49.0F);
}

TEST_F(HudEffectsTest, LoadingDotsCountUpAndStopForGoodWhenHidden) {
  auto& label = root.Add<ui::Text>();
  root.Add<LoadingText>().text = &label;
  RunSeconds(0.1F);
  for (const char* text : {"加载中", "加载中.", "加载中..", "加载中...", "加载中"}) {
    RunSeconds(0.2F);
    EXPECT_EQ(label.text(), text);
  }
  root.SetActive(false);
  root.SetActive(true);
  // A loop that resumed would have added a dot by now.
  RunSeconds(0.3F);
  EXPECT_EQ(label.text(), "加载中");
}

}  // namespace
}  // namespace isles
