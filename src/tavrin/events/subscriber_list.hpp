#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace isles::tavrin {

// The subscribers of a channel, each held once. Any of them may add or remove others while they
// are being called: a removed one is not called, and an added one waits for the next raise.
template <typename Entry>
class SubscriberList {
 public:
  void Add(const Entry& entry) {
    if (std::ranges::find(entries_, entry) == entries_.end()) entries_.push_back(entry);
  }

  void Remove(const Entry& entry) {
    std::ranges::replace(entries_, entry, Entry{});
    CloseGaps();
  }

  void Clear() {
    std::ranges::fill(entries_, Entry{});
    CloseGaps();
  }

  // Calls the last registered first.
  template <typename Call>
  void ForEach(const Call& call) {
    ++walks_;
    for (std::size_t i = entries_.size(); i-- > 0;) {
      const Entry entry = entries_[i];
      if (entry != Entry{}) call(entry);
    }
    --walks_;
    CloseGaps();
  }

 private:
  // Indices must hold still during a walk, so until it ends a removal only leaves a gap.
  void CloseGaps() {
    if (walks_ == 0) std::erase(entries_, Entry{});
  }

  std::vector<Entry> entries_;
  int walks_ = 0;
};

}  // namespace isles::tavrin
