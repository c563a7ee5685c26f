/*
 * Builds the world for each test and probes it with rays, spheres, navigation paths and bodies
 * moved by hand. The tests ask whether people and camps stand on open, level ground, whether
 * swimmers and fallers can get out, and whether boats have room and the sea's edge holds. Most
 * positions start from the named places in `Islands`, so moving a marker moves its checks too; the
 * footstep test has fixed coordinates instead.
 */
#include "content/world/islands.hpp"

#include "content/audio/sounds.hpp"
#include "content/world/world_builder.hpp"
#include "engine/navigation/navigation.hpp"
#include "engine/physics/character_mover.hpp"
#include "engine/physics/physics.hpp"
#include "game/audio/land_type.hpp"
#include "game/globals/layers.hpp"
#include "game/world/water_controller.hpp"
#include "support/world_test.hpp"

namespace isles {
namespace {

constexpr float kSwimHeight = -0.9F;

Vec3 PositionOf(const Object* object) { return object->transform().position(); }

// Holds the islands' models to what the rules expect of them.
class IslandsTest : public WorldTest {
 protected:
  IslandsTest() {
    layers::ApplyCollisionMatrix(world);
    world.Build([this] {
      BuildSoundPool(world);
      BuildWorld(world);
    });
  }

  // Wherever somebody or something is put on the ground.
  static std::vector<Object*> StandingPlaces(const Island& island) {
    std::vector<Object*> places;
    for (const auto* name : {"spawn", "quest_giver", "item_seller", "boat_seller", "chest"}) {
      std::ranges::copy(island.Places(name), std::back_inserter(places));
    }
    for (const Camp& camp : island.camps)
      std::ranges::copy(camp.members, std::back_inserter(places));
    return places;
  }

  // Ignores the height of `point`: the ray falls from y = 60 to y = -10 and reports the first
  // scenery it meets, so a roof above a place counts as its ground. The result is empty where
  // nothing is hit, and a caller that uses `value()` then throws and fails its test.
  std::optional<Hit> GroundAt(const Vec3& point) {
    return physics.Raycast({Flat(point) + kUp * 60.0F, kDown}, 70.0F, {layers::kSceneryMask});
  }

  // The search for a start allows 1 on each axis. The end of the path is measured as well, since
  // it can differ from the point asked for.
  bool CanWalk(const Vec3& from, const Vec3& to) {
    const auto start = world.Get<Navigation>().Locate(from, Vec3(1.0F));
    if (!start) return false;
    const NavPath path = start->mesh->FindPath(start->point, to);
    return path.status == PathStatus::kComplete && glm::distance(path.end, to) < 1.0F;
  }

  CharacterMover& AddSwimmer(const Vec3& position) {
    Object& body = world.AddRoot("Swimmer");
    body.SetLayer(layers::kPlayer);
    body.transform().SetPosition(Flat(position) + kUp * kSwimHeight);
    return body.Add<CharacterMover>();
  }

  // By pushing one way, after a double jump if it stands on anything.
  bool CanLeave(CharacterMover& mover) {
    const Vec3 start = mover.transform().position();
    // Decided once, at the starting spot: the sphere reaches from 0.14 below the position to 0.42
    // above it. A body with nothing under it gets no lift and is pushed down all the way.
    const bool can_jump =
        mover.is_wedged() || physics.CheckSphere(start + kUp * 0.14F, 0.28F, {layers::kGroundMask});
    for (int yaw = 0; yaw < 360; yaw += 30) {
      mover.transform().SetPosition(start);
      // Seventy strides of 0.08 cover 5.6 at most, and 45 rising frames lift 2.7, so a body that
      // is not boxed in has ample reach for the 2 sideways that count as leaving.
      const Vec3 stride = FromYaw(static_cast<float>(yaw)) * kForward * 0.08F;
      for (int frame = 0; frame < 70; ++frame) {
        mover.Move(stride + kUp * (can_jump && frame < 45 ? 0.06F : -0.1F));
      }
      if (glm::length(Flat(mover.transform().position() - start)) > 2.0F) return true;
    }
    return false;
  }

  int NearestSpawn(const Vec3& point) const {
    const auto distance = [&](const Island& island) {
      return glm::distance(point, PositionOf(&island.Place("spawn")));
    };
    return static_cast<int>(std::ranges::min_element(islands.all, {}, distance) -
                            islands.all.begin());
  }

  // Both bind before the constructor's body builds the world, so `islands` has to be a reference:
  // a copy would lack what BuildWorld fills in afterwards.
  Physics& physics = world.Get<Physics>();
  const Islands& islands = world.Get<Islands>();
};

TEST_F(IslandsTest, EveryPlaceIsOnOpenGroundThatCanBeWalkedToFromTheSpawn) {
  for (const Island& island : islands.all) {
    for (const Object* place : StandingPlaces(island)) {
      const Vec3 position = PositionOf(place);
      SCOPED_TRACE(place->Path() + testing::PrintToString(position));
      EXPECT_THAT(GroundAt(position).value().point, IsNear(position, 0.1F));
      // Spans 0.3 to 1.9 above the place, which leaves out small bumps in the ground itself.
      EXPECT_FALSE(physics.CheckSphere(position + kUp * 1.1F, 0.8F, {layers::kSceneryMask}));
      EXPECT_TRUE(CanWalk(PositionOf(&island.Place("spawn")), position));
    }
  }
}

TEST_F(IslandsTest, CampsAreLevelAndFarFromWhereThePlayerRests) {
  for (const Island& island : islands.all) {
    for (const Camp& camp : island.camps) {
      SCOPED_TRACE(camp.quest);
      const Vec3 centre = PositionOf(camp.centre);
      EXPECT_EQ(camp.members.size(), camp.boss ? 1 : 5);
      for (int yaw = 0; yaw < 360; yaw += 15) {
        const Vec3 rim = centre + FromYaw(static_cast<float>(yaw)) * kForward * 8.0F;
        EXPECT_NEAR(GroundAt(rim).value().point.y, centre.y, 0.8F) << "at yaw " << yaw;
      }
      for (const auto* name : {"spawn", "quest_giver", "boat_seller"}) {
        EXPECT_GT(glm::distance(centre, PositionOf(&island.Place(name))), 30.0F) << name;
      }
    }
  }
}

TEST_F(IslandsTest, ASwimmerCanWadeAshoreFromEverySideOntoThatIslandsOwnGround) {
  for (int order = 0; order < kIslandCount; ++order) {
    const Vec3 centre = PositionOf(islands.all.at(order).places);
    int landings = 0;
    for (int yaw = 0; yaw < 360; yaw += 10) {
      const Vec3 outward = FromYaw(static_cast<float>(yaw)) * kForward;
      CharacterMover& swimmer = AddSwimmer(centre + outward * 90.0F);
      const Transform& body = swimmer.transform();
      // 900 strokes of 0.1 make 90, just enough to reach the centre from the start. The strokes
      // are level, so height is gained only where the shore lifts the body.
      for (int stroke = 0; stroke < 900 && body.position().y < 0.2F; ++stroke) {
        swimmer.Move(outward * -0.1F);
      }
      if (body.position().y >= 0.2F) {
        ++landings;
        // Coming ashore on a neighbouring island would otherwise pass as a landing here.
        EXPECT_EQ(NearestSpawn(body.position()), order) << "at yaw " << yaw;
      }
      swimmer.object().SetActive(false);
    }
    // A pier, a ship or a rock stands in the way of a few, who do not steer.
    EXPECT_GE(landings, 30) << "island " << order;
  }
}

// The gaps between rocks, trunks and walls are where a player would be caught for good.
TEST_F(IslandsTest, WhoeverFallsInAnywhereCanGetOutAgain) {
  constexpr float kSpacing = 1.3F;
  CharacterMover& faller = AddSwimmer({});
  for (const Island& island : islands.all) {
    for (float x = -70.0F; x < 70.0F; x += kSpacing) {
      for (float z = -70.0F; z < 70.0F; z += kSpacing) {
        const auto top = GroundAt(PositionOf(island.places) + Vec3(x, 0.0F, z));
        // Leaves out points with no scenery, ground below y = 0 and anything flatter than about 45
        // degrees (a normal of 0.7). What remains are steep surfaces, beside which a body can
        // slide into a gap.
        if (!top || top->point.y < 0.0F || top->normal.y > 0.7F) continue;
        faller.transform().SetPosition(top->point + kUp * 3.0F);
        // 40 x 0.3 = 12 downwards, four times the height of the drop, so the body also has time to
        // slide off the slope and settle.
        for (int frame = 0; frame < 40; ++frame) faller.Move(kDown * 0.3F);
        const Vec3 landed = faller.transform().position();
        EXPECT_TRUE(CanLeave(faller)) << testing::PrintToString(landed);
      }
    }
  }
}

TEST_F(IslandsTest, ABoatFloatsAtItsMooringWithOpenWaterAhead) {
  for (const Island& island : islands.all) {
    const Transform& mooring = island.Place("boat_spawn").transform();
    const Shape hull{{.kind = Shape::Kind::kBox, .size = {3.4F, 2.2F, 8.4F}},
                     mooring.position(),
                     mooring.rotation()};
    SCOPED_TRACE(island.places->Path());
    EXPECT_FALSE(physics.DeepestOverlap(hull, {layers::kSceneryMask}));
    EXPECT_FALSE(physics.Sweep(hull, mooring.forward() * 40.0F, {layers::kSceneryMask}));
  }
}

TEST_F(IslandsTest, TheEdgeHoldsEvenADash) {
  for (int yaw = 0; yaw < 360; yaw += 7) {
    const Vec3 outward = FromYaw(static_cast<float>(yaw)) * kForward;
    const Vec3 middle = islands.water->transform().position();
    CharacterMover& swimmer = AddSwimmer(middle + outward * 230.0F);
    // Ten dashes of 6 would carry the swimmer from 230 to 290 if nothing held it, yet it has to
    // end near 250. Such long single moves would also show a border that can be jumped over.
    for (int dash = 0; dash < 10; ++dash) swimmer.Move(outward * 6.0F + kDown);
    EXPECT_NEAR(glm::distance(swimmer.transform().position(), middle), 250.0F, 1.0F);
    EXPECT_GT(swimmer.transform().position().y, -1.5F);
    swimmer.object().SetActive(false);
  }
}

TEST_F(IslandsTest, FootstepsKnowSandGrassAndPlanks) {
  // Sand answers as `Dirt`. These points are tied to the layout, so they must move with the ground
  // they are meant to hit.
  const auto underfoot = [this](float x, float z) {
    return GroundAt({x, 0.0F, z}).value().collider->object().Get<GetLandType>().landType;
  };
  EXPECT_EQ(underfoot(-8.0F, -40.0F), LandType::Dirt);
  EXPECT_EQ(underfoot(-22.0F, 4.0F), LandType::Grass);
  EXPECT_EQ(underfoot(6.0F, -26.0F), LandType::Wood);
}

}  // namespace
}  // namespace isles
