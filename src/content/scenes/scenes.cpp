#include "content/scenes/scenes.hpp"

#include "content/scenes/start_order.hpp"
#include "engine/scene/world.hpp"

namespace isles {

void InstallContent(World& world) {
  SetStartOrder(world.hook_order());
  // PENDING(combat): the layer matrix
  // PENDING(motion): register the animator state hooks
  // PENDING(enemies): register the tree tasks

  auto& scenes = world.Get<SceneLoader>();
  scenes.Register(std::string(kLoadingScene), LoadingSceneRecipe());
  scenes.Register(std::string(kGameScene), GameSceneRecipe());
}

}  // namespace isles
