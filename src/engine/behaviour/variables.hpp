#pragma once

#include <memory>
#include <utility>

namespace isles::bt {

// A named value of a tree, of any type.
class VariableBase {
 public:
  virtual ~VariableBase() = default;

  // Takes the present value as the one to start from.
  virtual void RememberStart() = 0;
  virtual void ResetToStart() = 0;
};

template <typename T>
class Variable : public VariableBase {
 public:
  explicit Variable(T initial = {}) : value(std::move(initial)) {}

  void RememberStart() override { start_ = value; }
  void ResetToStart() override { value = start_; }

  T value;

 private:
  T start_{};
};

// A handle to a value that a task reads or writes: one of the tree's variables, or one of its own.
// Copies share the value.
template <typename T>
class Shared {
 public:
  using Value = T;

  // NOLINTNEXTLINE(google-explicit-constructor): a value makes a new variable that holds it.
  Shared(T value = {}) : variable_(std::make_shared<Variable<T>>(std::move(value))) {}
  explicit Shared(std::shared_ptr<Variable<T>> variable) : variable_(std::move(variable)) {}

  T& operator*() const { return variable_->value; }

 private:
  std::shared_ptr<Variable<T>> variable_;
};

}  // namespace isles::bt
