/*
 * Assembles the game scene by running the builders in one fixed order, with the results of earlier
 * ones passed to later ones. GameSceneRecipe does not build anything itself: it returns the island
 * preparations together with the function to call.
 */
#include "content/audio/sounds.hpp"
#include "content/boats/boats.hpp"
#include "content/cheats/cheat_panel.hpp"
#include "content/combat/player_combat.hpp"
#include "content/effects/camera_aids.hpp"
#include "content/effects/effects.hpp"
#include "content/enemies/camps.hpp"
#include "content/hub/hub.hpp"
#include "content/hud/hud.hpp"
#include "content/hud/popup_screens.hpp"
#include "content/hud/settings_screen.hpp"
#include "content/hud/stat_panel.hpp"
#include "content/inventory/inventory.hpp"
#include "content/map/sea_chart.hpp"
#include "content/player/player_body.hpp"
#include "content/quests/quests.hpp"
#include "content/scenes/scenes.hpp"
#include "content/shops/shops.hpp"
#include "content/tutorial/tutorials.hpp"
#include "content/world/gold_chests.hpp"
#include "content/world/world_builder.hpp"
#include "engine/scene/world.hpp"
#include "game/hub/game_manager.hpp"
#include "game/player/player_character.hpp"

namespace isles {
namespace {

// Each builder is handed what it needs and returns what later ones need.
void BuildGameScene(World& world) {
  DontDestroyGameManager& hub = BuildHub(world);
  BuildParticlePools(hub);
  BuildSoundPool(world);

  BuildWorld(world);

  BuildHud(world);
  // The hub is made before the HUD and the player exist, so its pointers to them are filled in as
  // each appears.
  hub.blackImage = world.Get<Hud>().backdrop;
  BuildSettingsScreen(world, hub);

  BuildTopdownCamera(world);

  PlayerCharacter& player = BuildPlayerBody(world);
  hub.player = &player;
  player.bgm = &BuildMusic(world);
  AttachWorldToPlayer(player);
  BuildPlayerCombat(player);
  BuildCamps(player);

  hub.playerInventory = &BuildInventory(world, player);
  BuildStatPanel(world, player);
  // The boats are an argument, so they are built before the shops.
  BuildShops(world, player, BuildBoats(player));
  // Needs the HUD, the islands and the player's locations, which BuildQuests and its helpers read.
  BuildQuests(player);
  BuildSeaChart(player);
  BuildPopups(world, hub, player);
  BuildTutorials(world, hub);
  // The gold manager is dereferenced here, so the player must have it by this point.
  BuildGoldChests(world, *player.playerGoldManager);
  BuildCheatPanel(player);
}

}  // namespace

SceneRecipe GameSceneRecipe() {
  return {.preparations = IslandPreparations(), .build = BuildGameScene};
}

}  // namespace isles
