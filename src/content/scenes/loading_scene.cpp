#include "content/loading/ad_layer.hpp"
#include "content/loading/analytics_layer.hpp"
#include "content/loading/loading_screen.hpp"
#include "content/loading/shared_variables.hpp"
#include "content/scenes/scenes.hpp"
#include "engine/scene/world.hpp"
#include "game/loading/ad_triggers.hpp"
#include "game/loading/game_loader.hpp"
#include "game/loading/loading_steps.hpp"
#include "tavrin/events/game_event_listener.hpp"
#include "tavrin/save_load/save_load_manager.hpp"
#include "tavrin/ui/progress.hpp"

namespace isles {
namespace {

using tavrin::Listen;

// A step's progress sits on the step's object, ahead of it, so it starts first.
tavrin::Progress* AddProgress(Object& step, tavrin::ProgressGroup& group) {
  return group.progresses.emplace_back(&step.Add<tavrin::Progress>());
}

void AddSceneStep(GameLoader& gate, tavrin::ProgressGroup& progress) {
  Object& object = gate.object().AddChild("scene_step");
  tavrin::Progress* own_progress = AddProgress(object, progress);
  auto& step = object.Add<SceneLoading>();
  step.sceneToLoad = kGameScene;
  step.progress = own_progress;
  step.onSceneReady.Add(&gate, &GameLoader::OnSceneReady);
  step.onSceneShowed.Add(&gate, &GameLoader::OnSceneShowed);
  gate.sceneLoading = &step;
}

void AddAdStep(GameLoader& gate) {
  auto& step = gate.object().AddChild("ad_step").Add<AdInitLoading>();
  step.eventDoneTry.Add(&gate, &GameLoader::OnDoneTryInitAd);
}

void AddAppOpenStep(GameLoader& gate, tavrin::ProgressGroup& progress) {
  auto& shared = gate.world().Get<SharedVariables>();
  Object& object = gate.object().AddChild("app_open_step");
  tavrin::Progress* own_progress = AddProgress(object, progress);
  auto& step = object.Add<AppOpenLoading>();
  step.refAdDisabled = &shared.adDisabled;
  step.refAdRemoved = &shared.adRemoved;
  step.refSessionCount = &shared.launchCount;
  step.progress = own_progress;
  step.eventDoneTry.Add(&gate, &GameLoader::OnDoneTryAppOpen);
  // The listeners go off with the step's object, so an ad that loads too late is not shown.
  Listen(object, shared.dataLoaded).Add(&step, &AppOpenLoading::OnLocalDataLoaded);
  Listen(object, gate.world().Get<AdChannels>().app_open_load)
      .Add(&step, &AppOpenLoading::OnAppOpenLoaded);
}

void AddSavedDataStep(GameLoader& gate) {
  auto& shared = gate.world().Get<SharedVariables>();
  auto& manager = gate.world().AddRoot("saved_variables").Add<tavrin::SaveLoadManager>();
  manager.variablesSettings.Variables = {&shared.adRemoved, &shared.launchCount};
  manager.eventDataLoaded = &shared.dataLoaded;
  Listen(gate.object(), shared.dataLoaded).Add(&gate, &GameLoader::OnLocalDataLoaded);
}

// The cover for later returns to the game. It must be active once to become the instance, and is
// put away before the first frame is drawn.
void AddSplash(GameLoader& gate) {
  Object& cover = gate.world().AddRoot("loading_splash");
  DressLoadingCover(cover);
  auto& splash = cover.Add<LoadingSplash>();
  Listen(gate.object(), gate.world().Get<SharedVariables>().dataLoaded)
      .Add(&splash, &LoadingSplash::Hide);
}

// Things start in the order they are added: the steps, then the saved variables that they wait
// for, then the services that read those.
void BuildLoadingScene(World& world) {
  auto& gate = world.AddRoot("gate").Add<GameLoader>();
  gate.ad_disabled = &world.Get<SharedVariables>().adDisabled;
  auto& progress = gate.object().Add<tavrin::ProgressGroup>();
  BuildLoadingScreen(world, progress);
  AddSplash(gate);
  AddSceneStep(gate, progress);
  AddAdStep(gate);
  AddAppOpenStep(gate, progress);
  AddSavedDataStep(gate);
  BuildAnalyticsLayer(world);
  BuildAdLayer(world);
}

}  // namespace

SceneRecipe LoadingSceneRecipe() { return {.build = BuildLoadingScene}; }

}  // namespace isles
