#include "content/scenes/scenes.hpp"
#include "engine/scene/world.hpp"

namespace isles {
namespace {

void BuildLoadingScene(World& world) {
  // PENDING(foundation): the managers, the loading steps and the gate, in place of these two lines
  world.Get<SceneLoader>().BeginLoad(kGameScene);
  world.Get<SceneLoader>().AllowActivation();
}

}  // namespace

SceneRecipe LoadingSceneRecipe() { return {.build = BuildLoadingScene}; }

}  // namespace isles
