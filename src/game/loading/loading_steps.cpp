/*
 * Runs the steps of the loading screen: loading the scene, waiting for ads to initialise and
 * trying an app-open ad. Each announces its end through an event. The scene is loaded up to the
 * point of activation and held there until ShowScene is called.
 */
#include "game/loading/loading_steps.hpp"

#include "engine/scene/scene_loader.hpp"
#include "engine/scene/world.hpp"
#include "tavrin/ads/ad_manager.hpp"
#include "tavrin/common/while_alive.hpp"
#include "tavrin/ui/progress.hpp"

namespace isles {
namespace {

using tavrin::AdResult;
using tavrin::TavrinAdManager;

constexpr int kFirstLaunchWithAd = 2;

}  // namespace

void SceneLoading::ShowScene() {
  onSceneShowed.Invoke();
  world().Get<SceneLoader>().AllowActivation();
}

Routine SceneLoading::LoadSceneAsync(std::string scene) {
  // An empty name ends the routine without onSceneReady.
  if (scene.empty()) co_return;
  auto& loader = world().Get<SceneLoader>();
  progress->SetValue(0.0F);
  loader.BeginLoad(scene);
  while (true) {
    progress->SetValue(loader.progress());
    if (loader.progress() >= SceneLoader::kReadyProgress) break;
    co_await NextFrame();
  }
  onSceneReady.Invoke();
}

void AdInitLoading::DoneTry() {
  eventDoneTry.Invoke();
  object().SetActive(false);
}

void AdInitLoading::Check() {
  if (TavrinAdManager::Instance().AdInitialized()) DoneTry();
}

void AppOpenLoading::OnLocalDataLoaded() {
  refSessionCount.Assign(SaturatingAdd(refSessionCount.Value(), 1));
  const bool ads_off = refAdDisabled.Value() || refAdRemoved.Value();
  // Starting from a count of 0, the first launch makes it 1 and ends the step at once; the second
  // makes it 2 and waits for an ad.
  waiting_ = !ads_off && refSessionCount.Value() >= kFirstLaunchWithAd;
  if (!waiting_) DoneTry();
}

void AppOpenLoading::OnAppOpenLoaded(const AdResult& result) {
  // A failed load leaves waiting_ set, so the time limit in OnFrame ends the step.
  if (result.type != tavrin::AdResultType::Success) return;
  // Stops the time limit, which could otherwise end the step while the ad is on screen. From here
  // the ad's own callback ends it.
  waiting_ = false;
  TavrinAdManager::Instance().appOpen->Show(
      placement,
      tavrin::WhileAlive(this, [this](const AdResult& shown) { OnAppOpenAdShowed(shown); }));
}

void AppOpenLoading::OnAppOpenAdShowed(const AdResult& result) {
  if (result.placement == placement) DoneTry();
}

void AppOpenLoading::DoneTry() {
  waiting_ = false;
  eventDoneTry.Invoke();
  progress->SetValue(1.0F);
  object().SetActive(false);
}

void AppOpenLoading::OnStart() { progress->SetValue(0.0F); }

void AppOpenLoading::OnFrame() {
  if (!waiting_) return;
  // Tested before the division below, so a time limit of zero ends the step instead of being
  // divided by.
  if (waited_duration_ >= waitTotalDuration) {
    DoneTry();
    return;
  }
  waited_duration_ += clock().delta_time();
  progress->SetValue(waited_duration_ / waitTotalDuration);
}

}  // namespace isles
