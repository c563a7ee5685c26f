#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

namespace isles::services {

// Remote values by key. Each travels as text and is converted by whoever reads it.
using RemoteValues = std::map<std::string, std::string>;

// How the request itself ended; what the server said is in RemoteConfigInfo.
enum class FetchOutcome { kCompleted, kFaulted, kCanceled };
enum class FetchStatus { kSuccess, kFailure, kPending };
enum class FetchFailureReason { kNone, kThrottled, kError };

struct RemoteConfigInfo {
  FetchStatus last_fetch_status = FetchStatus::kPending;
  FetchFailureReason last_fetch_failure_reason = FetchFailureReason::kNone;
  std::chrono::system_clock::time_point fetch_time;
  std::chrono::system_clock::time_point throttled_until;
};

// The remote configuration service. Every completion arrives later, on the main thread.
class RemoteConfigClient {
 public:
  virtual ~RemoteConfigClient() = default;

  virtual void SetDefaults(RemoteValues defaults, std::function<void()> done) = 0;
  // Asks the server, unless the last answer is younger than `cache_age`.
  virtual void Fetch(std::chrono::seconds cache_age, std::function<void(FetchOutcome)> done) = 0;
  // Makes the fetched values the active ones, for this run and later ones.
  virtual void Activate(std::function<void()> done) = 0;

  // The active value, else the default, else empty text.
  virtual std::string GetValue(const std::string& key) const = 0;
  virtual RemoteConfigInfo info() const = 0;
};

}  // namespace isles::services
