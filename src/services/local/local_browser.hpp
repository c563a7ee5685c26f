#pragma once

#include <string_view>

#include "services/browser.hpp"

namespace isles::services {

// True for an http or https address without blanks or control characters.
bool IsWebAddress(std::string_view url);

// Hands web addresses to the system's browser, never through a shell.
class LocalBrowser final : public Browser {
 public:
  bool Open(const std::string& url) override;
};

}  // namespace isles::services
