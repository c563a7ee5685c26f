/*
 * Hands each line to the installed sink if there is one, and otherwise to a logger on standard
 * error.
 */
#include "engine/core/log.hpp"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <memory>

namespace isles::log {
namespace {

Sink redirection;

spdlog::logger MakeLogger() {
  spdlog::logger logger("game", std::make_shared<spdlog::sinks::stderr_sink_mt>());
  logger.set_pattern("%l: %v");
  return logger;
}

}  // namespace

void Write(Level level, std::string_view line) {
  if (redirection) return redirection(level, line);
  // Built by the first line that no sink takes.
  static spdlog::logger logger = MakeLogger();
  switch (level) {
    case Level::kInfo:
      // Passed as a plain message, not as a format, so braces in it print unchanged.
      return logger.info(line);
    case Level::kWarning:
      return logger.warn(line);
    case Level::kError:
      return logger.error(line);
  }
}

Sink Redirect(Sink sink) { return std::exchange(redirection, std::move(sink)); }

}  // namespace isles::log
