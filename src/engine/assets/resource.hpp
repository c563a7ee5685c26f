#pragma once

#include <memory>

namespace isles {

// Something that the renderer may keep a copy of on the graphics card. The renderer watches
// `lifetime()` and frees its copy when the resource is gone, so a resource needs no context.
class Resource {
 public:
  Resource(const Resource&) = delete;
  Resource& operator=(const Resource&) = delete;

  const std::shared_ptr<const char>& lifetime() const { return lifetime_; }

 protected:
  Resource() = default;
  Resource(Resource&&) = default;
  Resource& operator=(Resource&&) = default;
  ~Resource() = default;

 private:
  std::shared_ptr<const char> lifetime_ = std::make_shared<const char>();
};

}  // namespace isles
