/*
 * Logs a programming mistake with its place in the source, then aborts.
 */
#include "engine/core/error.hpp"

#include <cstdlib>

#include "engine/core/log.hpp"

namespace isles {

void Panic(std::string_view mistake, std::source_location where) {
  // Removes any installed sink, so the last words reach standard error.
  log::Redirect({});
  log::Error("{} ({}:{}, {})", mistake, where.file_name(), where.line(), where.function_name());
  std::abort();
}

}  // namespace isles
