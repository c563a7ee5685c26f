/*
 * Turns the text values of the remote configuration client into typed ones and assigns them to the
 * references of the entries. `Init` lists the entries and hands over their defaults; the callback
 * of that step starts the fetch, and the callback of the fetch reports the result and, on success,
 * has the listed entries apply themselves. An entry reads its own key, converts the text and
 * leaves its reference alone if the conversion fails.
 */
#include "tavrin/firebase/remote_config.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include <fmt/chrono.h>

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "services/services.hpp"
#include "tavrin/common/while_alive.hpp"

namespace isles::tavrin {
namespace {

using services::FetchFailureReason;
using services::FetchOutcome;
using services::FetchStatus;

services::RemoteConfigClient& Client(const Component& component) {
  return *component.world().Get<services::Services>().remote_config;
}

// The whole text must be one finite number. As an int, "12" gives 12, while "12.5" stops at the
// point and an empty text fails at once, so both give nothing.
template <typename Number>
std::optional<Number> ConvertValue(const std::string& text) {
  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // `from_chars` accepts "inf" and "nan" for a double, so only the last test refuses them.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

// Read as a double, then narrowed: so a value too small for a float is 0. One too large for a float
// would be infinite, and is refused as a value beyond any double is, as an int beyond 32 bits is.
template <>
std::optional<float> ConvertValue(const std::string& text) {
  // For example, "1e-50" gives 0, and "1e39", a finite double, gives nothing.
  const std::optional<double> number = ConvertValue<double>(text);
  if (!number || !std::isfinite(static_cast<float>(*number))) return std::nullopt;
  return static_cast<float>(*number);
}

// Case does not matter, but the word must match exactly: "TRUE" and "1" are true, while "yes" or "
// true" with its space gives nothing.
template <>
std::optional<bool> ConvertValue(const std::string& text) {
  std::string word = text;
  // The parameter is an unsigned char because `std::tolower` is undefined for most negative
  // values, which a plain char can hold.
  std::ranges::transform(word, word.begin(), [](unsigned char c) { return std::tolower(c); });
  if (word == "true" || word == "1") return true;
  if (word == "false" || word == "0") return false;
  return std::nullopt;
}

// Any text converts, an empty one included, so a string entry never ends in the warning.
template <>
std::optional<std::string> ConvertValue(const std::string& text) {
  return text;
}

std::string_view Describe(FetchOutcome outcome) {
  if (outcome == FetchOutcome::kCanceled) return "Fetch canceled.";
  if (outcome == FetchOutcome::kFaulted) return "Fetch encountered an error.";
  return "Fetch completed successfully!";
}

std::string TimeText(std::chrono::system_clock::time_point time) {
  return fmt::format("{:%F %T} UTC", fmt::gmtime(time));
}

}  // namespace

// A default of true becomes "true" and 0.5 becomes "0.5", forms that `ConvertValue` reads back.
template <typename T>
std::string TRemoteConfig<T>::DefaultAsText() const {
  return fmt::format("{}", defaultValue);
}

template <typename T>
void TRemoteConfig<T>::ApplyData() {
  const std::string text = Client(*this).GetValue(remoteKey);
  const std::optional<T> value = ConvertValue<T>(text);
  if (!value) {
    log::Warning("Ignored Remote config {}: \"{}\" is no {}", remoteKey, text, TypeName(typeid(T)));
    return;
  }
  // With a variable in use, this follows its rules on read-only values, clamping and saving, and
  // raises its channel even if nothing changed. The log below shows the converted value, which
  // clamping may have altered on its way into the variable.
  reference.Assign(*value);
  log::Info("Applied Remote config {} with data {}", remoteKey, *value);
}

// The member definitions are in this source file, so a kind that is not instantiated here would
// fail to link.
template class TRemoteConfig<bool>;
template class TRemoteConfig<float>;
template class TRemoteConfig<int>;
template class TRemoteConfig<std::string>;

// Whether an object is active is asked only now: one that is activated later is not listed until
// `Init` runs again.
template <typename Entry>
void FirebaseRemoteConfigManager::Collect() {
  object().ForEachInChildren<Entry>([this](Entry& entry) {
    if (entry.object().active()) entries_.emplace_back(&entry);
  });
}

void FirebaseRemoteConfigManager::Init() {
  // Without this, a second `Init` would list the entries twice.
  entries_.clear();
  Collect<BooleanRemoteConfig>();
  Collect<FloatRemoteConfig>();
  Collect<IntRemoteConfig>();
  Collect<StringRemoteConfig>();

  services::RemoteValues defaults;
  std::vector<std::string> lines;
  for (const RemoteConfigEntry* entry : entries_) {
    defaults.emplace(entry->remoteKey, entry->DefaultAsText());
    lines.push_back(fmt::format("{}: {}", entry->remoteKey, entry->DefaultAsText()));
  }
  log::Info("Default RemoteConfig: {}", fmt::join(lines, "\n"));
  Client(*this).SetDefaults(std::move(defaults), WhileAlive(this, [this] { Fetch(); }));
}

void FirebaseRemoteConfigManager::Fetch() {
  log::Info("RemoteConfig configured and ready!");
  Client(*this).Fetch(std::chrono::seconds::zero(),
                      WhileAlive(this, [this](FetchOutcome outcome) { FetchComplete(outcome); }));
}

// The outcome is only logged. What happens next depends on the client's own record of the last
// fetch, and the failure reason is looked at only when that record says neither success nor
// pending.
void FirebaseRemoteConfigManager::FetchComplete(FetchOutcome outcome) {
  log::Info("{}", Describe(outcome));
  const services::RemoteConfigInfo info = Client(*this).info();
  if (info.last_fetch_status == FetchStatus::kSuccess) {
    // The time is turned into text now and captured by value, so the callback needs neither `info`
    // nor this component when it runs.
    Client(*this).Activate([time = TimeText(info.fetch_time)] {
      log::Info("Remote data loaded and ready (last fetch time {}).", time);
    });
    ApplyData();
  } else if (info.last_fetch_status == FetchStatus::kPending) {
    log::Info("Latest Fetch call still pending.");
  } else if (info.last_fetch_failure_reason == FetchFailureReason::kThrottled) {
    log::Info("Fetch throttled until {}", TimeText(info.throttled_until));
  } else if (info.last_fetch_failure_reason == FetchFailureReason::kError) {
    log::Info("Fetch failed for unknown reason");
  }
}

// Unlike the loops in `Init`, which use the list as soon as it is made, this one runs after the
// callbacks, so it checks each reference first.
void FirebaseRemoteConfigManager::ApplyData() {
  for (RemoteConfigEntry* entry : entries_) {
    if (entry != nullptr) entry->ApplyData();
  }
}

}  // namespace isles::tavrin
