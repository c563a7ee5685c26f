/*
 * Moves values through three stages: Fetch reads the server file into `fetched_`, Activate copies
 * that to `active_` and saves it, and GetValue reads `active_` before `defaults_`. Completions are
 * posted to the loop, and fetching alone changes no value the game sees.
 */
#include "services/local/local_remote_config.hpp"

#include <fstream>
#include <optional>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "services/local/service_loop.hpp"

namespace isles::services {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// An absent file holds no values; a malformed one gives nothing, with a warning.
std::optional<RemoteValues> ReadValues(const fs::path& path) {
  std::error_code error;
  if (!fs::exists(path, error)) return RemoteValues{};
  json root;
  // Parsing without exceptions gives a discarded value for bad JSON, and a folder leaves `root`
  // null. Neither is an object, so one test catches both.
  if (fs::is_regular_file(path, error)) root = json::parse(std::ifstream(path), nullptr, false);
  if (!root.is_object()) {
    log::Warning("{}: expected a JSON object of keys and values", path.string());
    return std::nullopt;
  }
  RemoteValues values;
  for (const auto& [key, value] : root.items()) {
    if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else {
      // Values are kept as text: 3 becomes "3" and true "true", but a list becomes just "array".
      values[key] = value.is_primitive() ? value.dump() : value.type_name();
    }
  }
  return values;
}

}  // namespace

// `fetched_` starts as a copy of `active_`, so activating before any fetch succeeds changes
// nothing. Both depend on the order in which the members are declared.
LocalRemoteConfig::LocalRemoteConfig(ServiceLoop& loop, const fs::path& folder)
    : loop_(loop),
      server_path_(folder / "remote_config.json"),
      active_path_(folder / "remote_config.active.json"),
      active_(ReadValues(active_path_).value_or(RemoteValues{})),
      fetched_(active_) {}

void LocalRemoteConfig::SetDefaults(RemoteValues defaults, std::function<void()> done) {
  defaults_ = std::move(defaults);
  loop_.Post(std::move(done));
}

void LocalRemoteConfig::Fetch(std::chrono::seconds /*cache_age*/,
                              std::function<void(FetchOutcome)> done) {
  // Reading a file costs nothing, so there is no cache.
  info_.last_fetch_status = FetchStatus::kPending;
  loop_.Post([this, done = std::move(done)] { done(AskServer()); });
}

void LocalRemoteConfig::Activate(std::function<void()> done) {
  loop_.Post([this, done = std::move(done)] {
    // Unchanged values are not written to disk again.
    if (active_ != fetched_) {
      active_ = fetched_;
      KeepActiveValues();
    }
    done();
  });
}

std::string LocalRemoteConfig::GetValue(const std::string& key) const {
  for (const RemoteValues* values : {&active_, &defaults_}) {
    if (const auto found = values->find(key); found != values->end()) return found->second;
  }
  // A key found in neither map gives an empty string.
  return {};
}

FetchOutcome LocalRemoteConfig::AskServer() {
  std::optional<RemoteValues> values = ReadValues(server_path_);
  // A failed read keeps the values and the time of the last good fetch.
  if (!values) {
    info_.last_fetch_status = FetchStatus::kFailure;
    info_.last_fetch_failure_reason = FetchFailureReason::kError;
    return FetchOutcome::kFaulted;
  }
  fetched_ = std::move(*values);
  info_.last_fetch_status = FetchStatus::kSuccess;
  info_.last_fetch_failure_reason = FetchFailureReason::kNone;
  info_.fetch_time = std::chrono::system_clock::now();
  return FetchOutcome::kCompleted;
}

void LocalRemoteConfig::KeepActiveValues() const {
  // Written beside the real file and then renamed over it, so a write that fails midway leaves the
  // previous values intact.
  const fs::path draft = fs::path(active_path_) += ".new";
  std::ofstream file(draft);
  file << json(active_).dump(2) << '\n';
  // Closing flushes, so a late write error shows before the rename.
  file.close();
  std::error_code error;
  if (file) fs::rename(draft, active_path_, error);
  if (!file || error) log::Error("{}: cannot write", active_path_.string());
}

}  // namespace isles::services
