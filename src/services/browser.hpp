#pragma once

#include <string>

namespace isles::services {

// The system's web browser.
class Browser {
 public:
  virtual ~Browser() = default;

  // Opens an http or https address. Anything else, or a failure, is logged and gives false.
  virtual bool Open(const std::string& url) = 0;
};

}  // namespace isles::services
