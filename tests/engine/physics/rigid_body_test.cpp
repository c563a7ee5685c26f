/*
 * Runs rigid bodies through whole frames of the simulation and checks where they end up and what
 * contacts they report. Crates are built by AddCrate with a witness beside the body, which gathers
 * the enter and exit calls for the test to read later. Changes made through the transform, such as
 * a teleport, a turn or a new scale, are mixed with the simulated motion, and both have to hold.
 */
#include "engine/physics/rigid_body.hpp"

#include "support/physics_test.hpp"

namespace isles {
namespace {

// Keeps whole hits on entry but merely a count of exits, so the contacts still open number
// entered.size() - exits.
struct ContactWitness final : Component, ContactListener {
  void OnContactEnter(const Hit& contact) override { entered.push_back(contact); }
  void OnContactExit(Collider& /*other*/) override { ++exits; }

  std::vector<Hit> entered;
  int exits = 0;
};

class RigidBodyTest : public PhysicsTest {
 protected:
  // A metre across, with its origin at its base.
  RigidBody& AddCrate(const Vec3& position) {
    // The collider's centre is lifted by half its height, so a crate resting on ground at zero has
    // its position at y = 0.
    Object& crate = AddAt(position);
    crate.Add<ContactWitness>();
    auto& body = crate.Add<RigidBody>();
    crate.Add<BoxCollider>(Vec3(1.0F), kUp * 0.5F);
    return body;
  }
};

TEST_F(RigidBodyTest, FallsToRestAndReportsTheContactWithItsNormal) {
  Collider& ground = AddFlatTerrain();
  RigidBody& body = AddCrate({0.3F, 2.0F, 0.2F});
  RunSeconds(3.0F);
  EXPECT_NEAR(body.transform().position().y, 0.0F, 0.03F);
  const auto& witness = body.object().Get<ContactWitness>();
  ASSERT_FALSE(witness.entered.empty());
  EXPECT_EQ(witness.entered[0].collider, &ground);
  EXPECT_GT(witness.entered[0].normal.y, 0.9F);
  // The crate may bounce and touch several times, so the count of contacts is left free; exactly
  // one must still be open once it rests.
  EXPECT_EQ(witness.entered.size(), witness.exits + 1U);

  // Being moved away has to close that contact. Four frames of falling cost a few centimetres, so
  // staying above 8.5 shows that the new place was kept.
  body.transform().SetPosition({0.0F, 9.0F, 0.0F});
  RunFrames(4);
  EXPECT_GT(body.transform().position().y, 8.5F);
  EXPECT_EQ(witness.entered.size(), static_cast<std::size_t>(witness.exits));
}

TEST_F(RigidBodyTest, AForceActsForOneStepUnlessTheBodyIsKinematic) {
  RigidBody& body = AddCrate({});
  body.use_gravity = false;
  body.mass = 2.0F;
  body.AddForce(kForward * 150.0F);
  RunSeconds(1.0F);
  // The speed gained is force * step / mass = 150 * 0.02 / 2 = 1.5, the gain of a single physics
  // step. A force that lasted the whole second would give 75.
  EXPECT_THAT(body.velocity(), IsNear(kForward * 1.5F, 0.001F));

  body.SetKinematic(true);
  const Vec3 resting = body.transform().position();
  body.AddForce(kForward * 150.0F);
  RunSeconds(1.0F);
  // The body was moving at 1.5 m/s when it became kinematic, so an exact match shows that neither
  // the old velocity nor the new force moves it.
  EXPECT_EQ(body.transform().position(), resting);
}

TEST_F(RigidBodyTest, ABoatGlidesEvenlyWhileItIsSteeredUntilAWallStopsIt) {
  AddBox({0.0F, 0.0F, 11.0F}, {20.0F, 5.0F, 2.0F});
  // The boat sits inside this huge trigger the whole time, and it must not hold the boat back.
  world.Build([&] { AddBox({}, Vec3(50.0F)).is_trigger = true; });
  RigidBody& boat = AddCrate({});
  boat.use_gravity = false;
  boat.freeze_rotation = boat.freeze_height = true;
  for (int frame = 0; frame < 200; ++frame) {
    const float before = boat.transform().position().z;
    boat.SetVelocity(kForward * 6.0F);
    boat.transform().SetRotation(FromYaw(0.01F * static_cast<float>(frame)));
    RunFrames();
    if (frame > 3 && frame < 80) {
      // A frame at 6 m/s is 0.1 m, but a physics step of 0.02 s is 0.12 m. Unsmoothed, some frames
      // would show 0.12 and others nothing. The first frames are left out, and by frame 80 the
      // boat is near z = 8, still short of the wall.
      ASSERT_NEAR(boat.transform().position().z - before, 0.1F, 0.002F);
    }
  }
  // The wall's face is at z = 10 and the crate reaches 0.5 ahead of its centre. Unhindered, 200
  // frames would have taken it to z = 20.
  EXPECT_NEAR(boat.transform().position().z, 9.5F, 0.15F);
  EXPECT_NEAR(boat.transform().yaw(), 1.99F, 0.01F);
}

TEST_F(RigidBodyTest, SurvivesShrinkingToNothingAndComesBackAtRest) {
  AddFlatTerrain();
  RigidBody& body = AddCrate({0.0F, 1.0F, 0.0F});
  // Counts down to and including 0, so the last frame runs with a scale of exactly zero.
  for (int left = 60; left >= 0; --left) {
    body.transform().SetLocalScale(Vec3(static_cast<float>(left) / 60.0F));
    RunFrames();
  }
  body.object().SetActive(false);
  // Place and size are restored while the object is inactive, so it wakes up whole; speed left
  // over from before would carry it away from (5, 0, 5).
  body.transform().SetLocal({5.0F, 0.0F, 5.0F}, kNoRotation, Vec3(1.0F));
  body.object().SetActive(true);
  RunSeconds(1.0F);
  EXPECT_THAT(body.transform().position(), IsNear(Vec3(5.0F, 0.0F, 5.0F), 0.05F));
}

}  // namespace
}  // namespace isles
