/*
 * Opens the sea chart, picks an island and presses its travel button, then checks the fare, the
 * place of arrival and which islands are streamed in. Islands are named by their order, 0 being
 * the first, and a test reaches one by landing on it. Select leaves the map open, so a test can
 * press the travel button several times for the same island.
 */
#include "content/world/islands.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/boat/boat_controller.hpp"
#include "game/boat/boat_spawner.hpp"
#include "game/combat/enemies/enemy_base.hpp"
#include "game/map/map_controls.hpp"
#include "game/player/player_character.hpp"
#include "game/world/island_detector.hpp"
#include "play/spending_test.hpp"

namespace isles {
namespace {

// Indexed by the same order as Islands::all, so the two must agree.
constexpr std::array kIslandNames{"Pirate Starter", "Jungle", "Pirate Village"};

class SeaChartTest : public SpendingTest {
 protected:
  const Island& IslandAt(int order) { return world().Get<Islands>().all.at(order); }
  Vec3 Spawn(int order) { return IslandAt(order).Place("spawn").transform().position(); }
  bool IsAtSpawn(int order) { return glm::distance(State().player.position, Spawn(order)) < 2.0F; }

  // The time after placing the player lets the game notice the island, which is what unlocks
  // travel to it.
  void Land(int order) {
    game().PlacePlayer(Spawn(order));
    game().StepSeconds(1.5F);
  }
  // Opens the map only if no island can be picked yet, so it works whether or not the map is
  // already open.
  void Select(int order) {
    if (!CanPress("map_island_select")) Press("map");
    Press("map_island_select", kIslandNames.at(order));
  }
  // Compares the player's marker with the area of the island's button on screen. The map has to be
  // open, or value() throws for want of the button.
  bool IsPinned(int order) {
    const Vec2 pin = The<PlayerLocation>().object().Get<ui::RectTransform>().screen_position();
    return fingers().Find("map_island_select", kIslandNames.at(order)).value().area.Contains(pin);
  }
};

TEST_F(SeaChartTest, TakesTheFareToAnIslandOnceReachedAndNothingForTheWayHome) {
  // One less than the fare of 500, so the refusal further down tests the exact price.
  StartWith(499);
  Select(2);
  EXPECT_TRUE(IsPinned(0));
  EXPECT_TRUE(Shows("海盗村"));
  EXPECT_FALSE(CanPress("map_travel"));
  Press("close");

  Land(2);
  Select(0);
  EXPECT_TRUE(IsPinned(2));
  Press("map_travel", "免费");
  EXPECT_TRUE(IsAtSpawn(0));
  EXPECT_EQ(Gold(), 499);

  // The island was reached before the restart, so the travel button being there again shows that
  // this was saved.
  Restart();
  Select(2);
  Press("map_travel", "500");
  EXPECT_TRUE(IsAtSpawn(0));
  EXPECT_EQ(Gold(), 499);

  SetGold(500);
  // Looked at right after the tap: the islands have already changed places, while the arrival is
  // checked a second later.
  ASSERT_TRUE(fingers().Tap("map_travel"));
  EXPECT_TRUE(IslandAt(2).streamed->active());
  EXPECT_FALSE(IslandAt(0).streamed->active());
  game().StepSeconds(1.0F);
  EXPECT_TRUE(IsAtSpawn(2));
  EXPECT_EQ(Gold(), 0);
  EXPECT_TRUE(CanPress("move_stick"));
}

TEST_F(SeaChartTest, RefusesInCombat) {
  StartWith(500);
  // Reaches island 1 and comes back. With that and the full fare in hand, combat is the one thing
  // left to refuse the trip.
  Land(1);
  Land(0);
  Select(1);
  The<PlayerCharacter>().ChangeCurrentHP(&The<EnemyBase>(), -1);
  Press("map_travel");
  ASSERT_TRUE(State().player.in_combat);
  EXPECT_TRUE(IsAtSpawn(0));
  EXPECT_EQ(Gold(), 500);

  ASSERT_TRUE(game().StepUntil([this] { return !State().player.in_combat; }, 10.0F));
  Press("map_travel");
  EXPECT_TRUE(IsAtSpawn(1));
}

TEST_F(SeaChartTest, ASailorArrivesOnFoot) {
  StartWith(0);
  Object& mooring = IslandAt(0).Place("boat_spawn");
  The<BoatSpawner>().SpawnBoat(0, mooring);
  game().StepSeconds(1.0F);
  // A little above the deck, so that the player drops onto the boat and is offered to board it.
  game().PlacePlayer(The<BoatSpawner>().boats[0].boat->transform().position() + kUp * 1.5F);
  Press("boat_in");
  ASSERT_TRUE(State().player.aboard);

  Select(0);
  Press("map_travel");
  EXPECT_FALSE(State().player.aboard);
  EXPECT_TRUE(IsAtSpawn(0));
  EXPECT_TRUE(CanPress("dash"));
  EXPECT_FALSE(CanPress("boat_out"));
}

TEST_F(SeaChartTest, ASwimmerOffALockedIslandEndsUpOnTheFirstWithThatOneShown) {
  StartWith(500);
  // 65% of the way, so nearer to island 1, which has never been landed on.
  game().PlacePlayer(glm::mix(Spawn(0), Spawn(1), 0.65F));
  game().StepSeconds(2.0F);
  ASSERT_TRUE(State().player.in_water);
  ASSERT_FALSE(The<AllLocations>().island_collider_detectors[1]->isUnlocked);

  Select(1);
  ASSERT_TRUE(fingers().Tap("map_travel"));
  EXPECT_TRUE(IslandAt(0).streamed->active());
  EXPECT_FALSE(IslandAt(1).streamed->active());
  game().StepSeconds(1.0F);
  EXPECT_TRUE(IsAtSpawn(0));
  EXPECT_FALSE(State().player.in_water);
}

}  // namespace
}  // namespace isles
