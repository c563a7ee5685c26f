#pragma once

#include <string>

#include "engine/core/handlers.hpp"
#include "engine/scene/component.hpp"
#include "tavrin/ads/ad_result.hpp"
#include "tavrin/events/reference.hpp"

namespace isles {

namespace tavrin {
class Progress;
}

// Loads a scene in the background and holds it back until `ShowScene`.
class SceneLoading final : public Component {
 public:
  void ShowScene();

  std::string sceneToLoad;
  Handlers<> onSceneReady;
  Handlers<> onSceneShowed;
  tavrin::Progress* progress = nullptr;

 private:
  void OnStart() override { StartRoutine(LoadSceneAsync(sceneToLoad)); }
  Routine LoadSceneAsync(std::string scene);
};

// Waits, with no time limit, until the ad networks are initialised.
class AdInitLoading final : public Component {
 public:
  // Reports and switches the step's object off.
  void DoneTry();

  Handlers<> eventDoneTry;

 private:
  void OnStart() override { Check(); }
  void OnFrame() override { Check(); }
  void Check();
};

// Counts the launches. From the second on, it gives an app-open ad a few seconds to load, and if
// one does, shows it and waits until it is over.
class AppOpenLoading final : public Component {
 public:
  void OnLocalDataLoaded();
  void OnAppOpenLoaded(const tavrin::AdResult& result);
  void OnAppOpenAdShowed(const tavrin::AdResult& result);
  // Reports and switches the step's object off.
  void DoneTry();

  tavrin::BoolReference refAdDisabled;
  tavrin::BoolReference refAdRemoved;
  tavrin::IntReference refSessionCount;
  float waitTotalDuration = 5.0F;
  Handlers<> eventDoneTry;
  tavrin::Progress* progress = nullptr;
  std::string placement = "game-loading";

 private:
  void OnStart() override;
  void OnFrame() override;

  float waited_duration_ = 0.0F;
  bool waiting_ = false;
};

}  // namespace isles
