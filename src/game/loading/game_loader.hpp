#pragma once

#include "engine/scene/component.hpp"
#include "tavrin/events/reference.hpp"

namespace isles {

class SceneLoading;

// The gate of the loading scene. The steps report to it, and it lets the game scene appear, once,
// when all have; with ads disabled it does not wait for the ad networks.
class GameLoader final : public Component {
 public:
  void OnSceneReady() { Report(is_scene_ready_); }
  void OnLocalDataLoaded() { Report(local_data_ready_); }
  void OnDoneTryInitAd() { Report(done_try_init_ad_); }
  void OnDoneTryAppOpen() { Report(done_try_app_open_); }
  void OnSceneShowed() { is_scene_showed_ = true; }

  SceneLoading* sceneLoading = nullptr;
  tavrin::BoolReference ad_disabled;

 private:
  void Report(bool& flag);
  void MakeDecision();

  bool is_scene_ready_ = false;
  bool is_scene_showed_ = false;
  bool local_data_ready_ = false;
  bool done_try_init_ad_ = false;
  bool done_try_app_open_ = false;
};

}  // namespace isles
