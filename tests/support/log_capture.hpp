/*
 * Redirects the log on construction, sorts its lines by level into three lists and puts the
 * previous sink back on destruction, so overlapping captures must end in reverse order.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"

namespace isles {

// Collects the log's lines for as long as it lives.
class LogCapture {
 public:
  LogCapture()
      : previous_(log::Redirect([this](log::Level level, std::string_view line) {
          if (level == log::Level::kInfo) infos.emplace_back(line);
          if (level == log::Level::kWarning) warnings.emplace_back(line);
          if (level == log::Level::kError) errors.emplace_back(line);
        })) {}
  // The sink holds this object's address, which a copy would not share.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture() { log::Redirect(std::move(previous_)); }

  std::vector<std::string> infos;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;

 private:
  log::Sink previous_;
};

}  // namespace isles
