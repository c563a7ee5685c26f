#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <variant>

namespace isles::services {

enum class DependencyStatus { kAvailable, kDisabled, kMissing };

constexpr std::string_view NameOf(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::kAvailable:
      return "Available";
    case DependencyStatus::kDisabled:
      return "Disabled";
    case DependencyStatus::kMissing:
      return "Missing";
  }
  return {};
}

// One named value of an event. It only looks at its texts, for the length of the call.
struct AnalyticsParameter {
  std::string_view name;
  std::variant<std::string_view, std::int64_t, double> value;
};

// The analytics service.
class AnalyticsClient {
 public:
  virtual ~AnalyticsClient() = default;

  // Finds out whether analytics and remote configuration can work on this device. The answer
  // arrives later, on the main thread.
  virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;

  virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
};

}  // namespace isles::services
