/*
 * Writes events to a log file that is kept open, with `bytes_` tracking its size so that LogEvent
 * knows when to rotate. A stream that has failed turns later events away.
 */
#include "services/local/local_analytics.hpp"

#include <string>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "services/local/service_loop.hpp"

namespace isles::services {
namespace {

using Json = nlohmann::ordered_json;

std::string LineOf(std::string_view name, std::span<const AnalyticsParameter> parameters) {
  Json event = {{"event", name}, {"params", Json::object()}};
  for (const AnalyticsParameter& parameter : parameters) {
    std::visit([&](auto value) { event["params"][std::string(parameter.name)] = value; },
               parameter.value);
  }
  // Line breaks inside strings are escaped, so an event stays on one line. Invalid UTF-8 is
  // replaced, where the default would throw.
  return event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

LocalAnalytics::LocalAnalytics(ServiceLoop& loop, const std::filesystem::path& folder)
    : loop_(loop), path_(folder / "analytics.jsonl") {
  Open();
}

void LocalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> done) {
  const auto status = file_.is_open() ? DependencyStatus::kAvailable : DependencyStatus::kMissing;
  loop_.Post([done = std::move(done), status] { done(status); });
}

void LocalAnalytics::LogEvent(std::string_view name,
                              std::span<const AnalyticsParameter> parameters) {
  if (!file_) return;
  const std::string line = LineOf(name, parameters);
  // At 4,999,950 bytes a 50-byte line still fits, and a 51-byte one rotates first.
  if (bytes_ + line.size() > kFullBytes) Rotate();
  file_ << line << std::flush;
  bytes_ += line.size();
  if (!file_) log::Error("{}: cannot write; analytics is off until the next start", path_.string());
}

void LocalAnalytics::Open() {
  file_.open(path_, std::ios::app);
  std::error_code error;
  // Counts what earlier runs left, since the file is appended to.
  bytes_ = std::filesystem::file_size(path_, error);
  if (error) bytes_ = 0;
}

void LocalAnalytics::Rotate() {
  file_.close();
  std::error_code error;
  std::filesystem::rename(path_, path_.parent_path() / "analytics.1.jsonl", error);
  // After a failed rename the file stays closed, so the next write fails and is logged.
  if (!error) Open();
}

}  // namespace isles::services
