/*
 * Gets the player from one island to another and tells what that costs. Both turn on whether the
 * target has been visited: a visited island is reached through the chart, any other by buying a
 * boat and sailing it. For a voyage, rays cast down at the water become a nav mesh, and a route
 * planned afresh each frame moves a finger on the helm. The steps depend on one another, so they
 * wait on the game's own state, such as gold spent or a boat mounted.
 */
#include "travel.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "content/hud/hud.hpp"
#include "content/items/item_catalogue.hpp"
#include "engine/physics/physics.hpp"
#include "engine/ui/controls.hpp"
#include "game/boat/mountable_entity.hpp"
#include "game/globals/layers.hpp"
#include "game/map/island_button_manager.hpp"
#include "game/player/player_character.hpp"
#include "game/world/all_locations.hpp"
#include "game/world/island_detector.hpp"
#include "player.hpp"

namespace isles::playthrough {
namespace {

constexpr std::string_view kBoat = "dinghy";
// Indexed by island number. UseTheChart looks for these words in the text of the buttons, so they
// must match what the chart shows.
constexpr std::array kIslandNames{"Pirate Starter", "Jungle", "Pirate Village"};

constexpr float kChartMargin = 110.0F;
constexpr float kSoundingPitch = 2.0F;
constexpr float kMastHeight = 40.0F;
constexpr float kDraught = 1.2F;
constexpr NavSettings kSeaRoom{.cell_size = 1.0F, .agent_radius = 6.0F};
constexpr Vec3 kToOpenWater{25.0F, 2.0F, 25.0F};
constexpr float kLookAhead = 5.0F;
constexpr float kMooringDistance = 4.0F;
constexpr float kStraightEnough = 6.0F;
constexpr int kHelmFinger = 0;
constexpr int kThrottleFinger = 1;

bool HasVisited(Player& player, int island) {
  return island == 0 || player.hero.spawn_locats->island_collider_detectors.at(island)->isUnlocked;
}

// The water that is deep enough, round two places.
NavGeometry SoundTheSea(Physics& physics, const Vec3& from, const Vec3& to) {
  const Vec3 first = Flat(glm::min(from, to) - kChartMargin);
  // The margin counts on both sides, so places 100 apart along x get (100 + 220) / 2 = 160
  // soundings that way. The extra room lets a route swing round an island.
  const glm::ivec3 soundings(Flat(glm::abs(to - from) + 2.0F * kChartMargin) / kSoundingPitch);
  const Vec3 half_cell(kSoundingPitch / 2.0F, 0.01F, kSoundingPitch / 2.0F);
  NavGeometry sea;
  for (int x = 0; x < soundings.x; ++x) {
    for (int z = 0; z < soundings.z; ++z) {
      const Vec3 spot = first + Vec3(x, 0, z) * kSoundingPitch;
      const Ray line{spot + kUp * kMastHeight, kDown};
      // The ray starts 40 above the spot and reaches 41.2 down, so scenery that hangs over the
      // water rules a spot out just as a shallow bottom does.
      if (physics.Raycast(line, kMastHeight + kDraught, {layers::kSceneryMask})) continue;
      sea.AddBox({spot - half_cell, spot + half_cell});
    }
  }
  return sea;
}

// Where to point the bow, to keep well clear of the shores.
Vec3 NextBuoy(const NavMesh& sea, NavRoute& route, const Vec3& boat, const Vec3& harbour) {
  // The mesh keeps 6 clear of the shores, so a moored boat or the harbour can lie off it. Both are
  // first moved to the nearest place on the mesh.
  const auto here = sea.Nearest(Flat(boat), kToOpenWater);
  const auto roads = sea.Nearest(harbour, kToOpenWater);
  if (!here || !roads) throw std::runtime_error("found no open water");
  route.Enter(sea, *here);
  route.Follow(route.FindPath(roads->position));
  NavRoute::Outlook ahead = route.LookAhead();
  // Corners closer than 5 are passed over, so the bow is not aimed at a point almost under the
  // boat. With less than 5 of the route left, the harbour itself is the mark.
  while (glm::distance(Flat(boat), Flat(ahead.corner)) < kLookAhead) {
    if (ahead.remaining_distance < kLookAhead) return harbour;
    route.MoveTo(ahead.corner);
    ahead = route.LookAhead();
  }
  return ahead.corner;
}

void BuyAndBoard(Player& player) {
  player.TalkTo("boat_seller", "boat_shop_item_select");
  player.Press("boat_shop_item_select", Player::Within(kBoat));
  // Read before the press, because a fall in gold is the sign that the sale went through.
  const int gold = player.gold();
  player.Press("buy", {}, [&] { return player.gold() < gold; });
  player.diary.Milestone(fmt::format("bought {}", kBoat));
  const Vec3 mooring = player.PlaceOn(player.island(), "boat_spawn");
  const Object& board = player.world().Get<Hud>().boat.board.object();
  player.KeepOn(
      "going to the boat", [&] { player.legs.HeadFor(mooring); }, [&] { return board.active(); });
  player.Press("boat_in", {}, [&] { return player.hero.mouting_entity != nullptr; });
}

void Sail(Player& player, const Vec3& harbour) {
  const NavMesh sea(SoundTheSea(player.world().Get<Physics>(), player.position(), harbour),
                    kSeaRoom);
  NavRoute route;
  const app::Control helm = player.fingers.Find("boat_rotate").value();
  const Vec2 throttle = player.fingers.Find("boat_move").value().point;
  const Transform& boat = player.hero.mouting_entity->transform();
  const auto steer = [&] {
    const Vec3 buoy = NextBuoy(sea, route, boat.position(), harbour);
    const float turn = DeltaAngle(boat.yaw(), YawOf(buoy - boat.position()));
    // The stick is either centred or pushed all the way: a turn of 10 degrees gives 1, -10 gives
    // -1, and 4 gives 0. Without the dead band the helm would flick from side to side on a nearly
    // straight course.
    const float side = std::abs(turn) < kStraightEnough ? 0.0F : std::copysign(1.0F, turn);
    player.fingers.Move(kHelmFinger, helm.point + Vec2(side * app::StickReach(helm), 0.0F));
  };
  player.fingers.Down(kHelmFinger, helm.point);
  player.fingers.Down(kThrottleFinger, throttle);
  player.KeepOn("sailing", steer,
                [&] { return player.legs.DistanceTo(harbour) < kMooringDistance; });
  player.fingers.Up(kHelmFinger, helm.point);
  player.fingers.Up(kThrottleFinger, throttle);
  player.Press("boat_out", {}, [&] { return player.hero.mouting_entity == nullptr; });
}

void UseTheChart(Player& player, int island) {
  player.FightOff();
  const IslandButtonManager& chart = *player.world().FindAll<IslandButtonManager>().at(0);
  player.Press("map", {}, player.Shows("map_island_select"));
  player.Press(
      "map_island_select",
      [island](const app::Control& control) {
        return control.text.find(kIslandNames.at(island)) != std::string::npos;
      },
      [&] { return chart.highlight_array.at(island)->active(); });
  player.Press("map_travel", {}, [&] { return player.island() == island; });
}

}  // namespace

int FareTo(Player& player, int island) {
  if (!HasVisited(player, island)) return player.world().Get<ItemCatalogue>().Get(kBoat).price;
  return island == 0 ? 0 : IslandButtonManager::kFare;
}

void TravelTo(Player& player, int island) {
  if (player.island() == island) return;
  if (HasVisited(player, island)) {
    UseTheChart(player, island);
  } else {
    BuyAndBoard(player);
    Sail(player, player.PlaceOn(island, "boat_spawn"));
    player.diary.Milestone(fmt::format("sailed to {}", kIslandNames.at(island)));
  }
  // Sail stops by distance to the harbour alone, so this checks that the game also counts them as
  // on that island.
  if (player.island() != island) throw std::runtime_error("ended up on the wrong island");
}

}  // namespace isles::playthrough
