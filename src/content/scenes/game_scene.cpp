#include "content/audio/sounds.hpp"
#include "content/effects/camera_aids.hpp"
#include "content/effects/effects.hpp"
#include "content/hub/hub.hpp"
#include "content/hud/hud.hpp"
#include "content/hud/settings_screen.hpp"
#include "content/scenes/scenes.hpp"
#include "engine/scene/world.hpp"
#include "game/hub/game_manager.hpp"

namespace isles {
namespace {

// Each builder is handed what it needs and returns what later ones need.
void BuildGameScene(World& world) {
  DontDestroyGameManager& hub = BuildHub(world);
  BuildParticlePools(hub);
  BuildSoundPool(world);
  BuildMusic(world);

  // PENDING(world): the islands and the sea

  BuildHud(world);
  hub.blackImage = world.Get<Hud>().backdrop;
  BuildSettingsScreen(world, hub);

  // PENDING(render): BuildTopdownCamera(world)

  // PENDING(motion): the player's body, the cameras, the stick

  // PENDING(combat): the player's entity and weapons

  // PENDING(enemies): the camps

  // PENDING(ui): the inventory

  // PENDING(look): the shops and the other screens
}

}  // namespace

SceneRecipe GameSceneRecipe() { return {.build = BuildGameScene}; }

}  // namespace isles
