/*
 * Every report sets one flag and tests them all again, so the loading steps may finish in any
 * order.
 */
#include "game/loading/game_loader.hpp"

#include "game/loading/loading_steps.hpp"

namespace isles {

void GameLoader::Report(bool& flag) {
  flag = true;
  MakeDecision();
}

void GameLoader::MakeDecision() {
  // Disabled ads stand in only for the initialisation report; the app-open step must still report.
  const bool ads_settled = (ad_disabled.Value() || done_try_init_ad_) && done_try_app_open_;
  if (!is_scene_showed_ && is_scene_ready_ && local_data_ready_ && ads_settled) {
    sceneLoading->ShowScene();
  }
}

}  // namespace isles
