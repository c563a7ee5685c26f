#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.hpp"
#include "tavrin/ads/ad_result.hpp"
#include "tavrin/events/reference.hpp"

namespace isles::tavrin {

class TControllableAd;

// The base of every ad format: it loads from its network, retries with a growing delay, can be
// blocked for a while, and raises each outcome on its channels.
class TAd : public Component {
 public:
  // Begins to load, unless ads are switched off or the id is empty.
  void Init(const std::string& ad_unit_id);
  virtual void Load() = 0;
  virtual bool IsReady() const = 0;
  // To be called when the ads-removed setting changes.
  virtual void OnAdRemoved() {}

  void BlockByOther() { BlockInDuration(refBlockDuration.Value()); }
  void BlockInDuration(float seconds) { StartRoutine(Block(seconds)); }
  // 2, 4, 8 and so on up to 64 seconds, by the loads that have failed in a row.
  float GetRetryDuration() const;
  void OnAdPaid(float revenue, const std::string& network_name) const;

  virtual std::string_view adFormat() const = 0;
  virtual AdvertiserType advertiserType() const = 0;

  BoolReference adRemoved;
  BoolReference adDisabled;
  FloatReference refBlockDuration;
  int maxRetry = 999'999'999;
  AdResultGameEvent* eventLoadResult = nullptr;
  AdResultGameEvent* eventShowResult = nullptr;
  AdResultGameEvent* eventPaidResult = nullptr;
  // Empty entries are skipped.
  std::vector<Ref<TControllableAd>> HideListOnShow;
  std::vector<Ref<TAd>> BlockListOnShow;
  std::vector<Ref<TControllableAd>> ShowAgainListOnHide;

 protected:
  // Runs once, before the first load.
  virtual void SubscribeToNetwork() {}
  virtual bool switched_off() const { return adDisabled.Value() || adRemoved.Value(); }
  bool blocked() const { return block_count_ > 0; }
  const std::string& ad_unit_id() const { return ad_unit_id_; }

  AdResult MakeResult(AdResultType type) const;
  AdResult MakeFailure(const std::string& code, const std::string& message) const;
  static void RaiseOn(AdResultGameEvent* channel, const AdResult& result);

  void ReportLoaded(const std::string& network_name);
  // Schedules the next load; false when it has given up.
  bool ScheduleRetry();
  void ReportLoadFailed(const std::string& code, const std::string& message) const;
  void BlockOthers() const;

 private:
  Routine Block(float seconds);
  Routine LoadAfter(float seconds);

  std::string ad_unit_id_;
  int current_retry_ = 0;
  int block_count_ = 0;
};

}  // namespace isles::tavrin
