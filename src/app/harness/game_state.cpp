#include "app/harness/game_state.hpp"

#include "content/scenes/scenes.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/scene/world.hpp"
#include "services/local/card_stage.hpp"

namespace isles::app {

GameState ReadGameState(World& world) {
  GameState state{.scene = world.Get<SceneLoader>().current()};
  if (const auto ad = world.Get<services::CardStage>().ad_on_show(); !ad.empty()) state.ad = ad;
  if (state.scene != kGameScene) return state;
  state.time_scale = world.clock().time_scale();
  // PENDING(lead): the player, the quest and the entities
  return state;
}

}  // namespace isles::app
