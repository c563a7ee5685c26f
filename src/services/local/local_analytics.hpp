#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "services/analytics_client.hpp"

namespace isles::services {

class ServiceLoop;

// Appends each event as a line of JSON to `analytics.jsonl`. A full file becomes
// `analytics.1.jsonl`, in place of the one before.
class LocalAnalytics final : public AnalyticsClient {
 public:
  static constexpr std::uintmax_t kFullBytes = 5'000'000;

  LocalAnalytics(ServiceLoop& loop, const std::filesystem::path& folder);

  void CheckDependencies(std::function<void(DependencyStatus)> done) override;
  void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;

 private:
  void Open();
  void Rotate();

  ServiceLoop& loop_;
  std::filesystem::path path_;
  std::ofstream file_;
  std::uintmax_t bytes_ = 0;
};

}  // namespace isles::services
