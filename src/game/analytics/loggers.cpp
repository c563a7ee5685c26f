/*
 * Maps each payload to one LogEvent call on the tracking base class, as a list of key and value
 * pairs. The ad events are named by literals, the gameplay ones by GlobalTrackingID constants. The
 * methods are const, keep nothing between calls and copy payload fields under fixed keys, without
 * filtering or range checks; the only values built here are the ad currency and the ad failure
 * reason. Load and show results share LogOutcome, while paid impressions have a method of their
 * own because they carry money instead of an outcome.
 */
#include "game/analytics/loggers.hpp"

#include "game/analytics/global_tracking_id.hpp"

namespace isles {

// The currency is a constant and is not read from the result, so revenue is reported as US dollars
// without any conversion.
void TrackingAd::LogAdPaid(const tavrin::AdResult& result) const {
  LogEvent("ad_paid", {{"ad_type", result.adFormat},
                       {"ad_unit_id", result.adUnitId},
                       {"ad_network", result.networkName},
                       {"value", result.revenue},
                       {"currency", "USD"}});
}

// The caller supplies the event name, so loading and showing an ad give the same keys and can be
// compared field by field.
void TrackingAd::LogOutcome(std::string_view event_name, const tavrin::AdResult& result) const {
  // Code and message are joined by one space: "3" and "No fill" give "3 No fill". When both are
  // empty the reason is a single space, not an empty string.
  const std::string reason = result.errorCode + " " + result.errorMessage;
  LogEvent(event_name, {{"ad_type", result.adFormat},
                        {"ad_unit_id", result.adUnitId},
                        {"position", result.placement},
                        {"result", NameOf(result.type)},
                        {"reason", reason}});
}

void NoneTrackingCoreloop::LogCombatStart(const EventDataCombatStart& data) const {
  LogEvent(GlobalTrackingID::Event_CombatStart,
           {{"level", data.level}, {"combat_id", data.combat_id}});
}

// Sends the same `level` and `combat_id` keys as the combat start event, so that the skills used
// can be matched to their fight.
void NoneTrackingCoreloop::LogCombatSkill(const EventDataCombatSkill& data) const {
  LogEvent(GlobalTrackingID::Event_CombatSkill, {{"level", data.level},
                                                 {"combat_id", data.combat_id},
                                                 {"source", data.source},
                                                 {"destination", data.destination},
                                                 {"type", data.type},
                                                 {"damage_amount", data.damage_amount},
                                                 {"elapsed_time", data.elapsed_time}});
}

void NoneTrackingCoreloop::LogCharacterPosition(const EventDataCharacterPosition& data) const {
  LogEvent(GlobalTrackingID::Event_CharacterPosition,
           {{"x", data.x}, {"y", data.y}, {"z", data.z}});
}

void NoneTrackingCoreloop::LogAccessoriesEquipped(const EventDataAccessoriesEquipped& data) const {
  LogEvent(GlobalTrackingID::Event_AccessoriesEquipped, {{"accessories", data.accessories}});
}

void NoneTrackingCoreloop::LogSkinChoice(const EventDataSkinChoice& data) const {
  LogEvent(GlobalTrackingID::Event_SkinChoice, {{"skins", data.skins}});
}

void NoneTrackingCoreloop::LogStatsReset(const EventDataStatsReset& data) const {
  LogEvent(GlobalTrackingID::Event_StatsReset, {{"level", data.level}});
}

// Takes the level together with the stat values, so that one event describes the whole build
// without needing an earlier one.
void NoneTrackingCoreloop::LogStatsBuild(const EventDataStatsBuild& data) const {
  LogEvent(GlobalTrackingID::Event_StatsBuild, {{"level", data.level},
                                                {"melee", data.melee},
                                                {"defense", data.defense},
                                                {"sword", data.sword},
                                                {"zarn_fruit", data.zarn_fruit}});
}

// Unlike the screen and popup events, this one also says which screen the control belongs to.
void NoneTrackingDesign::LogButtonClick(const EventDataButtonClick& data) const {
  LogEvent(GlobalTrackingID::Event_ButtonClick,
           {{"name", data.name}, {"screen", data.screen}, {"source", data.source}});
}

void NoneTrackingDesign::LogScreenShow(const EventDataScreenShow& data) const {
  LogEvent(GlobalTrackingID::Event_ScreenShow, {{"name", data.name}, {"source", data.source}});
}

void NoneTrackingDesign::LogPopupShow(const EventDataPopupShow& data) const {
  LogEvent(GlobalTrackingID::Event_PopupShow, {{"name", data.name}, {"source", data.source}});
}

void NoneTrackingProgression::LogLevelUp(const EventDataLevelUp& data) const {
  LogEvent(GlobalTrackingID::Event_LevelUp, {{"level", data.level}});
}

void NoneTrackingProgression::LogQuestCompleted(const EventDataQuestCompleted& data) const {
  LogEvent(GlobalTrackingID::Event_QuestCompleted,
           {{"order", data.order}, {"name", data.name}, {"reason", data.reason}});
}

// Gains and losses use identical keys, and the amount is passed on with its sign untouched; only
// the event ID tells the direction.
void NoneTrackingResource::LogCurrencyGain(const EventDataCurrencyGain& data) const {
  LogEvent(GlobalTrackingID::Event_CurrencyGain,
           {{"amount", data.amount}, {"name", data.name}, {"reason", data.reason}});
}

void NoneTrackingResource::LogCurrencyLose(const EventDataCurrencyLose& data) const {
  LogEvent(GlobalTrackingID::Event_CurrencyLose,
           {{"amount", data.amount}, {"name", data.name}, {"reason", data.reason}});
}

}  // namespace isles
