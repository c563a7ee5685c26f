/*
 * Checks what the real camera shows when virtual cameras drive it. `AddCamera` makes an object
 * with the wanted stages and a `VirtualCamera`; the `CameraBrain` on the real camera picks among
 * them as frames run, and the tests then read the real camera's transform and field of view. They
 * cover priority and blending, following near the ground, framing a group, and noise.
 */
#include "engine/camera/camera_brain.hpp"
#include "engine/camera/camera_noise.hpp"
#include "engine/camera/camera_placers.hpp"
#include "engine/camera/group_composer.hpp"
#include "engine/camera/target_group.hpp"
#include "engine/render/camera.hpp"
#include "support/physics_test.hpp"

namespace isles {
namespace {

class VirtualCameraTest : public PhysicsTest {
 protected:
  template <typename... Stages>
  VirtualCamera& AddCamera(const Vec3& position) {
    Object& object = AddAt(position);
    (object.Add<Stages>(), ...);
    return object.Add<VirtualCamera>();
  }

  Vec3 eye() const { return camera.transform().position(); }

  Camera& camera = AddAt({}).Add<Camera>();
  // Must stay below `camera`, whose object it is added to.
  CameraBrain& brain = camera.object().Add<CameraBrain>();
};

TEST_F(VirtualCameraTest, TheBrainShowsTheHighestPriorityAndBlendsWithoutAJump) {
  VirtualCamera& high = AddCamera({10.0F, 0.0F, 0.0F});
  high.priority = 1;
  AddCamera({20.0F, 0.0F, 0.0F}).field_of_view = 40.0F;
  RunFrames();
  // The first view is shown at once, as there is nothing to blend from.
  EXPECT_EQ(eye().x, 10.0F);
  EXPECT_FALSE(brain.is_blending());

  high.object().SetActive(false);
  RunSeconds(brain.blend_seconds / 2);
  EXPECT_TRUE(brain.is_blending());
  // Half way from 10 to 20 is 15, and the field of view is half way from the default 60 to 40.
  EXPECT_NEAR(eye().x, 15.0F, 0.5F);
  EXPECT_NEAR(camera.field_of_view, 50.0F, 1.0F);

  high.object().SetActive(true);
  RunFrames();
  EXPECT_NEAR(eye().x, 15.0F, 0.5F) << "a change of mind starts from the view on show";
  RunSeconds(brain.blend_seconds);
  EXPECT_FALSE(brain.is_blending());
  EXPECT_EQ(eye().x, 10.0F);
}

TEST_F(VirtualCameraTest, TheFollowCameraKeepsItsDistanceButStaysOutOfTheGround) {
  AddFlatTerrain();
  Object& pivot = AddAt({0.0F, 1.5F, 0.0F});
  VirtualCamera& follow = AddCamera<ThirdPersonFollow>({});
  follow.follow = &pivot;
  follow.obstacle_layers = kAllLayers;

  // A negative pitch looks up, which swings the camera down behind the pivot: 6 m back at 40
  // degrees would be y = 1.5 - 3.86, under the ground at 0.
  pivot.transform().SetEuler({-40.0F, 90.0F, 0.0F});
  RunFrames();
  EXPECT_NEAR(eye().y, follow.obstacle_radius, 0.02F);

  pivot.transform().SetEuler({30.0F, 90.0F, 0.0F});
  RunSeconds(2.0F);
  // Behind a pivot facing +x, 6 m at 30 degrees give x = -6 cos 30 = -5.196 and y = 1.5 + 6 sin 30
  // = 4.5. The two seconds leave time to return to the full distance.
  EXPECT_THAT(eye(), IsNear(Vec3(-5.196F, 4.5F, 0.0F), 0.01F));
  EXPECT_THAT(camera.transform().forward(), IsNear(pivot.transform().forward(), 0.001F));
}

TEST_F(VirtualCameraTest, AGroupStaysInFrameHoweverItsMembersStand) {
  Object& hero = AddAt({});
  Object& foe = AddAt({});
  auto& group = AddAt({}).Add<TargetGroup>();
  group.members = {{&hero, 1.0F}, {&foe, 4.0F}};
  VirtualCamera& duel = AddCamera<Transposer, GroupComposer>({});
  duel.follow = duel.look_at = &group.object();
  duel.object().Get<Transposer>().follow_offset = {2.0F, 2.0F, -5.0F};
  duel.object().Get<GroupComposer>().maximum_distance = 6.0F;

  for (const float distance : {0.0F, 2.0F, 17.0F}) {
    for (float yaw = 0.0F; yaw < 360.0F; yaw += 30.0F) {
      foe.transform().SetPosition(FromYaw(yaw) * kForward * distance);
      // One frame for each stance: the framing has to be right at once, without time to settle.
      RunFrames();
      // With weights 1 and 4 and the hero at the origin, the centre lies 4/5 of the way to the
      // foe.
      EXPECT_THAT(group.transform().position(), IsNear(foe.transform().position() * 0.8F, 0.001F));
      for (const Object* member : {&hero, &foe}) {
        const Vec3 seen = camera.WorldToViewportPoint(member->transform().position());
        EXPECT_TRUE(seen.z > 0.0F && (Rect{Vec2(0.05F), Vec2(0.95F)}.Contains(Vec2(seen))))
            << distance << " m at yaw " << yaw;
      }
    }
  }
}

TEST_F(VirtualCameraTest, NoiseShakesTheViewAndLeavesNoTrace) {
  auto& noise = AddCamera<CameraNoise>({}).object().Get<CameraNoise>();
  noise.amplitude_gain = 10.0F;
  RunFrames();
  EXPECT_GT(AngleBetween(camera.transform().forward(), kForward), 0.5F);
  noise.amplitude_gain = 0.0F;
  RunFrames();
  // The match is exact, so the shake must be added to a fresh pose each frame and not pile up in
  // the transform.
  EXPECT_EQ(eye(), Vec3(0.0F));
  EXPECT_EQ(camera.transform().forward(), kForward);
}

}  // namespace
}  // namespace isles
