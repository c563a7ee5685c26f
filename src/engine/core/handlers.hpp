#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.hpp"

namespace isles {

// Names one handler of one list; the default names none.
enum class HandlerId : unsigned { kNone = 0 };

// A list of functions, called in the order they were added. A handler may change or invoke the
// list that is calling it: one that is removed is not called any more, and one that is added waits
// for the next time.
template <typename... Args>
class Handlers {
 public:
  using Function = std::function<void(Args...)>;

  HandlerId Add(Function function) { return Add(nullptr, std::move(function)); }

  // The handler is dropped when `owner` is destroyed.
  HandlerId Add(const Referable* owner, Function function) {
    Sweep();
    const HandlerId id{++last_id_};
    entries_.push_back(std::make_unique<Entry>(Entry{id, owner, std::move(function)}));
    return id;
  }

  // Calls `method` on `owner`, with the arguments or without them, for as long as it lives.
  template <typename T, typename Method>
  requires std::is_member_function_pointer_v<Method> HandlerId Add(T* owner, Method method) {
    return Add(owner, [owner, method]([[maybe_unused]] Args... args) {
      if constexpr (std::is_invocable_v<Method, T*, Args...>) {
        (owner->*method)(args...);
      } else {
        (owner->*method)();
      }
    });
  }

  void Remove(HandlerId id) {
    RemoveIf([id](const Entry& entry) { return entry.id == id; });
  }
  void RemoveAllOf(const Referable* owner) {
    RemoveIf([owner](const Entry& entry) { return entry.owner.get() == owner; });
  }
  void Clear() {
    RemoveIf([](const Entry&) { return true; });
  }

  bool empty() const {
    for (const auto& entry : entries_) {
      if (entry->live()) return false;
    }
    return true;
  }

  void Invoke(Args... args) {
    ++calls_in_progress_;
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
      if (entries_[i]->live()) entries_[i]->function(args...);
    }
    --calls_in_progress_;
  }

 private:
  struct Entry {
    HandlerId id;
    Ref<const Referable> owner;
    Function function;

    bool live() const { return id != HandlerId::kNone && !owner.lost(); }
  };

  template <typename Predicate>
  void RemoveIf(Predicate matches) {
    for (const auto& entry : entries_) {
      if (matches(*entry)) entry->id = HandlerId::kNone;
    }
    Sweep();
  }

  void Sweep() {
    if (calls_in_progress_ > 0) return;
    std::erase_if(entries_, [](const auto& entry) { return !entry->live(); });
  }

  // Boxed, so that a running handler stays where it is while the list grows.
  std::vector<std::unique_ptr<Entry>> entries_;
  unsigned last_id_ = 0;
  int calls_in_progress_ = 0;
};

}  // namespace isles
