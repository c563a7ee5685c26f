/*
 * Sets up the objects that stand at the root of the game scene and hands the hub its ad flags and
 * the looks of the four rarities. `BuildHub` runs the steps in order and returns the hub for
 * others to complete. The hub and the build flags both get the address of the same `adDisabled` in
 * `SharedVariables`, so a change made through one is seen by the other.
 */
#include "content/hub/hub.hpp"

#include "content/loading/ad_layer.hpp"
#include "content/loading/shared_variables.hpp"
#include "engine/assets/assets.hpp"
#include "engine/scene/application.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/sprite.hpp"
#include "game/cheats/creative_build.hpp"
#include "game/globals/small_components.hpp"
#include "game/hub/game_manager.hpp"
#include "game/loading/ad_triggers.hpp"
#include "game/save/player_data_manager.hpp"
#include "tavrin/events/game_event_listener.hpp"

namespace isles {
namespace {

RarityArt ReadRarity(World& world, const DataNode& data) {
  const ui::TextStyle label{.color = data["ink"].As<Color>(),
                            .outline_color = data["outline"].As<Color>(),
                            .outline = 0.1F};
  // Copied before the drop is set, so the name gets a drop of 0.05 while the plain label keeps its
  // default.
  ui::TextStyle name = label;
  name.drop = 0.05F;
  return {label, name, &world.Get<ui::Sprites>().NamedBy(data["frame"])};
}

void AddGlobals(World& world) {
  world.AddRoot("frame time").Add<UpdateTimedeltatime>();
  auto& build = world.AddRoot("build flags").Add<CreativeBuild>();
  build.ReadFlags(world.Get<Application>().settings["build"]);
  build.ad_disable = &world.Get<SharedVariables>().adDisabled;
}

void AddBanner(World& world) {
  Object& object = world.AddRoot("banner_trigger");
  auto& banner = object.Add<BannerInGame>();
  // The banner is told through the channel when the ads are ready, so this code needs no check of
  // their state.
  tavrin::Listen(object, world.Get<AdChannels>().initialized)
      .Add(&banner, &BannerInGame::OnAdInitialized);
}

}  // namespace

DontDestroyGameManager& BuildHub(World& world) {
  world.AddRoot("save_records").Add<PlayerDataManager>().level_up_event =
      &world.Get<AnalyticsChannels>().level_up;
  AddGlobals(world);
  AddBanner(world);

  auto& hub = world.AddRoot("hub").Add<DontDestroyGameManager>();
  auto& shared = world.Get<SharedVariables>();
  hub.adDisabled = &shared.adDisabled;
  hub.adRemoved = &shared.adRemoved;

  // Each rarity's entry must give "ink", "outline" and "frame", which `ReadRarity` looks up
  // without a fallback.
  const DataNode rarities = world.Get<Assets>().Data("data/rarities.json");
  hub.common = ReadRarity(world, rarities["common"]);
  hub.uncommon = ReadRarity(world, rarities["uncommon"]);
  hub.rare = ReadRarity(world, rarities["rare"]);
  hub.legendary = ReadRarity(world, rarities["legendary"]);
  return hub;
}

}  // namespace isles
