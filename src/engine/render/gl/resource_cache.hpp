#pragma once

#include <memory>
#include <unordered_map>

#include "engine/assets/resource.hpp"

namespace isles::gl {

// The graphics card's copy of each resource, for as long as the resource lives.
template <typename Copy>
class ResourceCache {
 public:
  // A default `Copy` the first time.
  Copy& operator[](const Resource& resource) {
    const auto [place, is_new] = entries_.try_emplace(resource.lifetime().get());
    if (is_new) place->second.lifetime = resource.lifetime();
    return place->second.copy;
  }

  // Drops the copies of resources that have died, and of those for which `unwanted` holds.
  template <typename Unwanted>
  void Drop(Unwanted unwanted) {
    std::erase_if(entries_, [&unwanted](const auto& entry) {
      return entry.second.lifetime.expired() || unwanted(entry.second.copy);
    });
  }

  void DropDead() {
    Drop([](const Copy&) { return false; });
  }

  template <typename Visit>
  void ForEach(Visit visit) const {
    for (const auto& [key, entry] : entries_) visit(entry.copy);
  }

 private:
  struct Entry {
    // Also keeps the key's address from being used again.
    std::weak_ptr<const char> lifetime;
    Copy copy;
  };

  std::unordered_map<const void*, Entry> entries_;
};

}  // namespace isles::gl
