/*
 * Assembles the world from data/world.json: sky, sea and water first, then the islands in the
 * order of the data, then the table of places that quests and spawning refer to. The preparations
 * ask for the same island models as BuildWorld does, so that they can be read ahead of it.
 * BuildWorld leaves its results in `Islands`, and AttachWorldToPlayer takes the sky, the locations
 * and the streamed parts from there, so it has to run second.
 */
#include "content/world/world_builder.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "content/world/island_builder.hpp"
#include "content/world/islands.hpp"
#include "content/world/sea_builder.hpp"
#include "content/world/tree_builder.hpp"
#include "engine/assets/assets.hpp"
#include "engine/assets/model.hpp"
#include "engine/navigation/navigation.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sea_and_sky.hpp"
#include "engine/scene/origin.hpp"
#include "engine/scene/world.hpp"
#include "game/globals/layers.hpp"
#include "game/player/player_character.hpp"
#include "game/world/ambience.hpp"
#include "game/world/dont_destroy_load_manager.hpp"
#include "game/world/island_detector.hpp"

namespace isles {
namespace {

DataNode WorldData(World& world) { return world.Get<Assets>().Data("data/world.json"); }

const Model& IslandModel(World& world, int order) {
  auto& assets = world.Get<Assets>();
  return assets.Get<Model>(WorldData(world)["islands"].At(order));
}

// Throws when no camp carries the quest's name, so a mismatch stops the load and no null target
// gets into the locations. If several camps carry it, the first one counts.
Transform* QuestTarget(const Island& island, std::string_view quest) {
  const auto camp = std::ranges::find(island.camps, quest, &Camp::quest);
  if (camp == island.camps.end()) {
    throw LoadError(
        fmt::format("{}: expected a camp for \"{}\"", Origin::Describe(*island.places), quest));
  }
  return &camp->centre->transform();
}

AllLocations& AddLocations(Object& object, const Islands& islands) {
  // Goes by position: the data must list the starter island first, then the jungle, then the
  // village. This line also ties the code to exactly three islands.
  const auto& [starter, jungle, village] = islands.all;
  auto& locations = object.Add<AllLocations>();
  locations.pirate_starter_1 = QuestTarget(starter, "pirate_starter_1");
  locations.pirate_starter_2 = QuestTarget(starter, "pirate_starter_2");
  locations.jungle_1 = QuestTarget(jungle, "jungle_1");
  locations.jungle_2 = QuestTarget(jungle, "jungle_2");
  locations.jungle_3 = QuestTarget(jungle, "jungle_3");
  locations.pirate_village_1 = QuestTarget(village, "pirate_village_1");
  locations.pirate_village_2 = QuestTarget(village, "pirate_village_2");
  locations.pirate_village_3 = QuestTarget(village, "pirate_village_3");
  locations.pirate_starter_quest = &starter.Place("quest_giver").transform();
  locations.jungle_quest = &jungle.Place("quest_giver").transform();
  locations.pirate_village_quest = &village.Place("quest_giver").transform();
  locations.spawn_island_1 = &starter.Place("spawn").transform();
  locations.spawn_island_2 = &jungle.Place("spawn").transform();
  locations.spawn_island_3 = &village.Place("spawn").transform();
  // Writes the detectors in island order, so index 0 is the starter island. The target must
  // already have a slot for each island, as writing through `begin()` does not make it grow.
  std::ranges::transform(
      islands.all, locations.island_collider_detectors.begin(),
      [](const Island& island) { return &island.Place("detector").Get<IslandDetector>(); });
  return locations;
}

}  // namespace

std::vector<std::function<void(World&)>> IslandPreparations() {
  std::vector<std::function<void(World&)>> preparations;
  preparations.reserve(kIslandCount);
  for (int order = 0; order < kIslandCount; ++order) {
    // `order` is captured by value because the step runs after this loop has ended.
    preparations.emplace_back([order](World& world) { IslandModel(world, order); });
  }
  return preparations;
}

void BuildWorld(World& world) {
  const DataNode data = WorldData(world);
  auto& islands = world.Get<Islands>();
  world.Get<Navigation>().ground_layers = layers::kSceneryMask;

  Object& root = world.AddRoot("World");
  islands.sky = &root.AddChild("Sky").Add<Sky>();
  islands.sea = &root.AddChild("Sea").Add<Sea>();
  islands.water = &BuildWater(islands.sea->object(), data["sea"]);
  // One sea and one tree manager serve all the islands, so both exist before the loop starts.
  const IslandSetting setting{data, *islands.sea, BuildTreeManager(root)};
  for (int order = 0; order < kIslandCount; ++order) {
    islands.all.at(order) = BuildIsland(root, IslandModel(world, order), setting);
  }
  // Comes after the loop because it looks up camps and markers on the finished islands.
  islands.locations = &AddLocations(root, islands);
}

// Meant to run once for a world: a second call would add another wind, another streaming manager
// and another SkySphere.
void AttachWorldToPlayer(PlayerCharacter& player) {
  World& world = player.world();
  const auto& islands = world.Get<Islands>();
  player.spawn_locats = islands.locations;
  islands.sky->object().Add<SkySphere>().player = &player;

  auto& wind = world.AddRoot("Wind").Add<WindManager>();
  wind.player = &player;
  wind.wind_particle = &AddEffect(wind.object(), "wind", Autoplay::kNo);

  auto& streaming = world.AddRoot("IslandStreaming").Add<DontDestroyLoadManager>();
  streaming.player = &player;
  streaming.event_player_pos = &world.Get<AnalyticsChannels>().character_position;
  // Hands over only the `streamed` object of each island, so whatever is to be streamed has to be
  // placed below that object.
  streaming.island_0 = {islands.all[0].streamed};
  streaming.island_1 = {islands.all[1].streamed};
  streaming.island_2 = {islands.all[2].streamed};
}

}  // namespace isles
