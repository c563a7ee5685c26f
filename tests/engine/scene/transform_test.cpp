/*
 * Checks world and local placement of nested objects, refusal of bad numbers, and the angle
 * helpers, whose turns are left-handed.
 */
#include "support/log_capture.hpp"
#include "support/world_test.hpp"

namespace isles {
namespace {

using Transforms = WorldTest;

TEST_F(Transforms, AChildFollowsItsParentAndKeepsItsPlaceWhenMovedToAnother) {
  Object& parent = world.AddRoot("parent");
  Object& child = parent.AddChild("between").AddChild("child");
  child.transform().SetLocalPosition({0, 0, 1});
  const auto revision = child.transform().revision();
  parent.transform().SetLocal({5, 0, 0}, FromYaw(90), Vec3(2));
  // The child's offset (0, 0, 1) is doubled to (0, 0, 2), turned by the yaw to (2, 0, 0) and moved
  // by 5, which gives 7.
  EXPECT_THAT(child.transform().position(), IsNear(Vec3(7, 0, 0), 1e-5F));
  EXPECT_NE(child.transform().revision(), revision);

  Object& other = world.AddRoot("other");
  other.transform().SetLocal({1, 2, 3}, FromEuler({20, 30, 40}), Vec3(0.5F));
  child.SetParent(&other);
  EXPECT_THAT(child.transform().position(), IsNear(Vec3(7, 0, 0), 1e-4F));
  EXPECT_THAT(child.transform().forward(), IsNear(kRight, 1e-4F));
  EXPECT_THAT(child.transform().scale(), IsNear(Vec3(2), 1e-4F));
}

TEST_F(Transforms, NeverTakeInANaN) {
  const LogCapture log;
  Transform& transform = world.AddRoot("thing").transform();
  transform.SetPosition({1, NAN, 0});
  transform.LookAt(transform.position());
  EXPECT_EQ(transform.matrix(), Mat4(1));
  // Two calls were made, yet one error is expected in total.
  EXPECT_EQ(log.errors.size(), 1U);

  // Looking straight up leaves forward parallel to the usual up vector, so roll has no natural
  // reference.
  transform.LookAt(kUp);
  EXPECT_THAT(transform.forward(), IsNear(kUp, 1e-5F));
}

TEST(Angles, FollowTheLeftHandAndReadBackWithinOneTurn) {
  EXPECT_THAT(FromYaw(90) * kForward, IsNear(kRight, 1e-6F));
  EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(kDown, 1e-6F));
  EXPECT_THAT(ToEuler(FromEuler({-20, -90, 30})), IsNear(Vec3(340, 270, 30), 1e-3F));
  // At a pitch of 90 yaw and roll turn about the same axis, so rotations are compared instead of
  // angles.
  EXPECT_LT(AngleBetween(FromEuler(ToEuler(FromEuler({90, 50, 20}))), FromEuler({90, 50, 20})),
            0.1F);
  EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-4F);
  EXPECT_EQ(DeltaAngle(350, 10), 20);
  // Adding 360 to so small a negative float rounds to 360 itself, which is outside the range.
  EXPECT_EQ(Repeat(-1e-9F, 360), 0);
}

}  // namespace
}  // namespace isles
