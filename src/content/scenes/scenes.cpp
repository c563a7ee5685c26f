/*
 * Fills a new world in one pass: the start order goes into its hook order first, then collisions,
 * locomotion hooks and enemy tasks, and last both scenes are registered as recipes under their
 * names.
 */
#include "content/scenes/scenes.hpp"

#include "content/scenes/start_order.hpp"
#include "engine/animation/animator_hooks.hpp"
#include "engine/scene/world.hpp"
#include "game/combat/ai/enemy_tasks.hpp"
#include "game/globals/layers.hpp"
#include "game/locomotion/state_hooks.hpp"

namespace isles {

void InstallContent(World& world) {
  SetStartOrder(world.hook_order());
  layers::ApplyCollisionMatrix(world);
  RegisterLocomotionHooks(world.Get<AnimatorHooks>());
  AddEnemyTasks(world.Get<bt::TaskRegistry>());

  auto& scenes = world.Get<SceneLoader>();
  scenes.Register(std::string(kLoadingScene), LoadingSceneRecipe());
  scenes.Register(std::string(kGameScene), GameSceneRecipe());
}

}  // namespace isles
