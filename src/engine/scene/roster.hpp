#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace isles {

// The live components that a system works on, in the order they joined. They join in their enable
// hook and leave in their disable hook, which may happen while the system walks them.
template <typename T>
class Roster {
 public:
  void Add(T& member) { members_.push_back(&member); }

  void Remove(T& member) {
    std::replace(members_.begin(), members_.end(), &member, static_cast<T*>(nullptr));
    if (walks_ == 0) std::erase(members_, nullptr);
  }

  // Those that leave meanwhile are passed over; those that join wait for the next walk.
  template <typename Visit>
  void ForEach(Visit&& visit) {
    ++walks_;
    for (std::size_t i = 0, count = members_.size(); i < count; ++i) {
      if (members_[i] != nullptr) visit(*members_[i]);
    }
    if (--walks_ == 0) std::erase(members_, nullptr);
  }

 private:
  std::vector<T*> members_;
  int walks_ = 0;
};

}  // namespace isles
