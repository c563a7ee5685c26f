#pragma once

#include <source_location>
#include <stdexcept>
#include <string_view>

namespace isles {

// Something from outside that the game cannot run without is missing or malformed: an asset, the
// settings, a font, the display. The message is one line that names the thing and the fault.
class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A mistake in our own code or wiring: logs it and aborts.
[[noreturn]] void Panic(std::string_view mistake,
                        std::source_location where = std::source_location::current());

}  // namespace isles
