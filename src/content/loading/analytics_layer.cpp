/*
 * Builds the analytics root with two branches. Under "tracking", loggers listen to the channels
 * that the game and the ads report on, so the code that raises an event needs to know nothing of
 * who logs it. Under "remote_config", entries tie remote keys to shared variables. Channels and
 * variables are taken from the world and held by reference or pointer, so they must outlive this
 * root.
 */
#include "content/loading/analytics_layer.hpp"

#include <string>

#include "content/loading/ad_layer.hpp"
#include "content/loading/shared_variables.hpp"
#include "engine/scene/world.hpp"
#include "game/analytics/loggers.hpp"
#include "tavrin/events/game_event_listener.hpp"
#include "tavrin/firebase/firebase_manager.hpp"
#include "tavrin/firebase/remote_config.hpp"

namespace isles {
namespace {

// The payload type is deduced from the channel and from the method, so a pair that does not match
// fails to compile. The method must be const and declared in the logger's own class, because one
// inherited from a base would not deduce. The listener is placed on the logger's object.
template <typename Logger, typename Payload>
void Route(tavrin::TypedGameEvent<Payload>& channel, Logger& logger,
           void (Logger::*log)(const Payload&) const) {
  tavrin::Listen(logger.object(), channel).Add(&logger, log);
}

void AddAdLogger(Object& tracking) {
  auto& channels = tracking.world().Get<AdChannels>();
  auto& ads = tracking.AddChild("ads").Add<TrackingAd>();
  // App-open loads are reported on a channel of their own, so without this line they would go
  // unlogged. Both load channels end in the same method.
  Route(channels.app_open_load, ads, &TrackingAd::LogAdLoadResult);
  Route(channels.load, ads, &TrackingAd::LogAdLoadResult);
  Route(channels.show, ads, &TrackingAd::LogAdShowResult);
  Route(channels.paid, ads, &TrackingAd::LogAdPaid);
}

// A new channel needs a line here as well as its field and its log method; without a route it can
// be raised, but none of these loggers hears it.
void AddGameLoggers(Object& tracking) {
  auto& channels = tracking.world().Get<AnalyticsChannels>();

  auto& core = tracking.AddChild("core_loop").Add<NoneTrackingCoreloop>();
  Route(channels.combat_start, core, &NoneTrackingCoreloop::LogCombatStart);
  Route(channels.combat_skill, core, &NoneTrackingCoreloop::LogCombatSkill);
  Route(channels.character_position, core, &NoneTrackingCoreloop::LogCharacterPosition);
  Route(channels.accessories_equipped, core, &NoneTrackingCoreloop::LogAccessoriesEquipped);
  Route(channels.skin_choice, core, &NoneTrackingCoreloop::LogSkinChoice);
  Route(channels.stats_reset, core, &NoneTrackingCoreloop::LogStatsReset);
  Route(channels.stats_build, core, &NoneTrackingCoreloop::LogStatsBuild);

  auto& design = tracking.AddChild("design").Add<NoneTrackingDesign>();
  Route(channels.button_click, design, &NoneTrackingDesign::LogButtonClick);
  Route(channels.screen_show, design, &NoneTrackingDesign::LogScreenShow);
  Route(channels.popup_show, design, &NoneTrackingDesign::LogPopupShow);

  auto& progression = tracking.AddChild("progression").Add<NoneTrackingProgression>();
  Route(channels.level_up, progression, &NoneTrackingProgression::LogLevelUp);
  Route(channels.quest_completed, progression, &NoneTrackingProgression::LogQuestCompleted);

  auto& resource = tracking.AddChild("resource").Add<NoneTrackingResource>();
  // Gains and losses arrive through separate methods, so the logger need not work out the
  // direction from the payload.
  Route(channels.currency_gain, resource, &NoneTrackingResource::LogCurrencyGain);
  Route(channels.currency_lose, resource, &NoneTrackingResource::LogCurrencyLose);
}

// Its default is the variable's authored value.
template <typename T>
void AddRemoteEntry(Object& remote, const std::string& key, tavrin::Variable<T>& variable) {
  auto& entry = remote.AddChild(key).Add<tavrin::TRemoteConfig<T>>();
  entry.remoteKey = key;
  // The value is read once, here. It is the authored one only if this runs before anything changes
  // the variable, such as reading back a save.
  entry.defaultValue = variable.Value();
  // The entry keeps the variable's address and not a copy, so it refers to the same variable that
  // the ad formats read.
  entry.reference = &variable;
}

}  // namespace

void BuildAnalyticsLayer(World& world) {
  Object& root = world.AddRoot("analytics");
  auto& manager = root.Add<tavrin::FirebaseManager>();

  Object& tracking = root.AddChild("tracking");
  manager.trackingManager = &tracking.Add<tavrin::FirebaseTrackingManager>();
  AddAdLogger(tracking);
  AddGameLoggers(tracking);

  Object& remote = root.AddChild("remote_config");
  manager.remoteConfigManager = &remote.Add<tavrin::FirebaseRemoteConfigManager>();
  auto& shared = world.Get<SharedVariables>();
  // Both keys equal the names that the variables carry in SharedVariables. The entry's type
  // follows from the variable: a bool here, a float below.
  AddRemoteEntry(remote, "ads_removed", shared.adRemoved);
  AddRemoteEntry(remote, "ad_block_seconds", shared.adBlockSeconds);
}

}  // namespace isles
