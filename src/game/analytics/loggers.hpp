/*
 * Groups the analytics loggers by subject: ads, core loop, interface design, progression and
 * resources. Each class derives from tavrin::TTracking for its LogEvent and adds no fields, so a
 * logger's own methods depend only on their argument and that base. The gameplay loggers take one
 * payload struct for each event, while the ad logger reads the ad library's result directly.
 */
#pragma once

#include <string_view>

#include "game/analytics/event_data.hpp"
#include "tavrin/ads/ad_result.hpp"
#include "tavrin/firebase/tracking.hpp"

// Each method turns a payload into an analytics event. A logger is heard only if it sits below the
// tracking manager's object.
namespace isles {

class TrackingAd final : public tavrin::TTracking {
 public:
  // Load and show differ only in the event name, so both go straight to LogOutcome.
  void LogAdLoadResult(const tavrin::AdResult& result) const { LogOutcome("ad_load", result); }
  void LogAdShowResult(const tavrin::AdResult& result) const { LogOutcome("ad_show", result); }
  void LogAdPaid(const tavrin::AdResult& result) const;

 private:
  // Private because the event name is free text here; callers outside can reach it only through
  // the two fixed names above.
  void LogOutcome(std::string_view event_name, const tavrin::AdResult& result) const;
};

class NoneTrackingCoreloop final : public tavrin::TTracking {
 public:
  void LogCombatStart(const EventDataCombatStart& data) const;
  void LogCombatSkill(const EventDataCombatSkill& data) const;
  void LogCharacterPosition(const EventDataCharacterPosition& data) const;
  void LogAccessoriesEquipped(const EventDataAccessoriesEquipped& data) const;
  void LogSkinChoice(const EventDataSkinChoice& data) const;
  void LogStatsReset(const EventDataStatsReset& data) const;
  void LogStatsBuild(const EventDataStatsBuild& data) const;
};

class NoneTrackingDesign final : public tavrin::TTracking {
 public:
  void LogButtonClick(const EventDataButtonClick& data) const;
  void LogScreenShow(const EventDataScreenShow& data) const;
  void LogPopupShow(const EventDataPopupShow& data) const;
};

class NoneTrackingProgression final : public tavrin::TTracking {
 public:
  void LogLevelUp(const EventDataLevelUp& data) const;
  void LogQuestCompleted(const EventDataQuestCompleted& data) const;
};

class NoneTrackingResource final : public tavrin::TTracking {
 public:
  void LogCurrencyGain(const EventDataCurrencyGain& data) const;
  void LogCurrencyLose(const EventDataCurrencyLose& data) const;
};

}  // namespace isles
