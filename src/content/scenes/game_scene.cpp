#include "content/audio/sounds.hpp"
#include "content/hub/hub.hpp"
#include "content/scenes/scenes.hpp"
#include "engine/scene/world.hpp"

namespace isles {
namespace {

// Each builder is handed what it needs and returns what later ones need.
void BuildGameScene(World& world) {
  [[maybe_unused]] DontDestroyGameManager& hub = BuildHub(world);
  BuildSoundPool(world);
  BuildMusic(world);

  // PENDING(world): the islands and the sea

  // PENDING(look): the HUD

  // PENDING(motion): the player's body, the cameras, the stick

  // PENDING(combat): the player's entity and weapons

  // PENDING(enemies): the camps

  // PENDING(ui): the inventory

  // PENDING(look): the shops and the other screens
}

}  // namespace

SceneRecipe GameSceneRecipe() { return {.build = BuildGameScene}; }

}  // namespace isles
