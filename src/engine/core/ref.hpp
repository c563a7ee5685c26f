#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

#include "engine/core/error.hpp"

namespace isles {

// Something that a `Ref` can point at. It stays where it was made.
class Referable {
 public:
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

 protected:
  Referable() = default;
  // For those made and ended many times a frame: `life`, the token that tells their `Ref`s of
  // their end, comes from a pool instead of the heap, and nothing else may own it.
  explicit Referable(std::shared_ptr<const void> life) : life_(std::move(life)) {}
  ~Referable() = default;

  // Empties every `Ref` to this now, ahead of the destructor.
  void EmptyRefs() { life_.reset(); }

 private:
  template <typename>
  friend class Ref;

  std::shared_ptr<const void> life_ = std::make_shared<char>();
};

// A pointer that owns nothing and tests as empty once its target is destroyed. It converts to and
// from `T*`, and `T` may be declared forward wherever no `Ref` is made from a pointer.
template <typename T>
class Ref {
 public:
  Ref() = default;
  // NOLINTBEGIN(google-explicit-constructor): it stands in for a pointer.
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target != nullptr) life_ = static_cast<const Referable*>(target)->life_;
  }
  template <typename U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other)
      : target_(other.get()), life_(other.life_) {}

  operator T*() const { return get(); }
  // NOLINTEND(google-explicit-constructor)

  T* get() const { return life_.expired() ? nullptr : target_; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (life_.expired()) Panic("An empty reference was followed");
    return target_;
  }

  // True when it had a target and that was destroyed, false when it never had one.
  bool lost() const { return target_ != nullptr && life_.expired(); }

 private:
  template <typename>
  friend class Ref;

  T* target_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace isles
