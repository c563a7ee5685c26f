#pragma once

#include <utility>

#include "tavrin/events/variable.hpp"

namespace isles::tavrin {

// A field that holds a constant or points to a variable, and is read and written the same way in
// both cases. Wiring assigns either: `ad.adRemoved = &shared.adRemoved`, `ad.adRemoved = false`.
template <typename T>
class Reference {
 public:
  Reference() = default;
  // NOLINTBEGIN(google-explicit-constructor): see above.
  Reference(T constant) : useConstant(true), constantValue(std::move(constant)) {}
  Reference(Variable<T>* shared) : variable(shared) {}
  // NOLINTEND(google-explicit-constructor)

  const T& Value() const { return UsesVariable() ? variable->Value() : constantValue; }

  // With no variable in use, it becomes a constant.
  void Assign(const T& value) {
    if (UsesVariable()) {
      variable->Assign(value);
    } else {
      useConstant = true;
      constantValue = value;
    }
  }

  bool IsValueDefined() const { return useConstant || variable != nullptr; }

  // These take an untyped listener or callback to the variable's channel, if there is a variable.
  void AddListener(const auto& listener) const {
    if (variable != nullptr) variable->AddListener(listener);
  }
  void RemoveListener(const auto& listener) const {
    if (variable != nullptr) variable->RemoveListener(listener);
  }

  bool useConstant = false;
  T constantValue{};
  Variable<T>* variable = nullptr;

 private:
  bool UsesVariable() const { return !useConstant && variable != nullptr; }
};

}  // namespace isles::tavrin
