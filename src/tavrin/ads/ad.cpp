/*
 * Carries the shared life of an ad: Init() stores the unit id, subscribes and starts the first
 * load, and the format's callbacks then report the outcome or ask for a retry. Retry delays and
 * blocks run as routines, and outcomes go out as AdResult on the event channels.
 */
#include "tavrin/ads/ad.hpp"

#include <algorithm>

namespace isles::tavrin {
namespace {

constexpr int kMostDoublings = 6;

}  // namespace

void TAd::Init(const std::string& ad_unit_id) {
  if (switched_off()) return;
  ad_unit_id_ = ad_unit_id;
  if (ad_unit_id_.empty()) return;
  SubscribeToNetwork();
  Load();
}

// The cap also keeps the shift within an int, as maxRetry allows far more failures than an int has
// bits.
float TAd::GetRetryDuration() const {
  return static_cast<float>(1 << std::min(current_retry_, kMostDoublings));
}

void TAd::OnAdPaid(float revenue, const std::string& network_name) const {
  AdResult result = MakeResult({});
  result.networkName = network_name;
  result.revenue = revenue;
  RaiseOn(eventPaidResult, result);
}

AdResult TAd::MakeResult(AdResultType type) const {
  return {.type = type,
          .advertiser = advertiserType(),
          .adUnitId = ad_unit_id_,
          .adFormat = std::string(adFormat())};
}

AdResult TAd::MakeFailure(const std::string& code, const std::string& message) const {
  AdResult result = MakeResult(AdResultType::Failed);
  result.errorCode = code;
  result.errorMessage = message;
  return result;
}

void TAd::RaiseOn(AdResultGameEvent* channel, const AdResult& result) {
  if (channel != nullptr) channel->Raise(result);
}

void TAd::ReportLoaded(const std::string& network_name) {
  current_retry_ = 0;
  AdResult result = MakeResult(AdResultType::Success);
  result.networkName = network_name;
  RaiseOn(eventLoadResult, result);
}

// The count goes up before the delay is taken: the first failure waits 1 << 1 = 2 seconds, the
// seventh still 64.
bool TAd::ScheduleRetry() {
  if (current_retry_ >= maxRetry) return false;
  ++current_retry_;
  StartRoutine(LoadAfter(GetRetryDuration()));
  return true;
}

void TAd::ReportLoadFailed(const std::string& code, const std::string& message) const {
  RaiseOn(eventLoadResult, MakeFailure(code, message));
}

// Each of the others is blocked for its own refBlockDuration, not for this ad's.
void TAd::BlockOthers() const {
  for (TAd* other : BlockListOnShow) {
    if (other != nullptr) other->BlockByOther();
  }
}

// A count rather than a flag, so overlapping blocks of 5 and 2 seconds end with the longer one.
Routine TAd::Block(float seconds) {
  ++block_count_;
  co_await Seconds(seconds);
  --block_count_;
}

Routine TAd::LoadAfter(float seconds) {
  co_await Seconds(seconds);
  Load();
}

}  // namespace isles::tavrin
