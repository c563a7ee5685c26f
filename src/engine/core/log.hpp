#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

// Plain text lines on standard error.
namespace isles::log {

enum class Level { kInfo, kWarning, kError };
using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view line);
// Sends the lines to `sink` instead; an empty one restores standard error. Returns the old sink.
Sink Redirect(Sink sink);

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::kInfo, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::kWarning, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::kError, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace isles::log
