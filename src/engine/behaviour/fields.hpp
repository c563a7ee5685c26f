#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/behaviour/behaviour_tree.hpp"
#include "engine/behaviour/variables.hpp"
#include "engine/core/data.hpp"

namespace isles::bt {

// The types that a tree's file can spell out. Any other comes only through a variable.
template <typename T>
concept Literal = std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
    std::is_same_v<T, std::string> || std::is_same_v<T, Vec3>;

// What a tree's file says about one task, for that task's constructor. A field that the
// constructor never asks for is refused.
class Fields {
 public:
  Fields(BehaviourTree& tree, DataNode data) : tree_(tree), data_(std::move(data)) {}

  // Makes the task that `data` describes, with all below it.
  static std::unique_ptr<Task> BuildTask(BehaviourTree& tree, const DataNode& data);

  BehaviourTree& tree() const { return tree_; }
  // A plain value.
  DataNode operator[](std::string_view key) const;

  // The variable that the field names as "$Name", else its own value, else `fallback`.
  template <typename T>
  Shared<T> Bind(std::string_view key, T fallback = {}) const {
    const DataNode field = (*this)[key];
    if (!field.exists()) return Shared<T>(std::move(fallback));
    if (field.IsString() && field.As<std::string>().starts_with('$')) {
      auto variable = tree_.FindVariable<T>(field.As<std::string>().substr(1));
      if (!variable) field.Expected("one of the tree's variables, of this field's type");
      return Shared<T>(std::move(variable));
    }
    if constexpr (Literal<T>) {
      return Shared<T>(field.As<T>());
    } else {
      field.Expected("a variable such as \"$Name\"");
    }
  }

  // The same for a field that has to be there.
  template <typename T>
  Shared<T> Require(std::string_view key) const {
    if (!data_[key].exists()) data_[key].Expected("a value or a variable");
    return Bind<T>(key);
  }

 private:
  BehaviourTree& tree_;
  DataNode data_;
  mutable std::vector<std::string> asked_;
};

}  // namespace isles::bt
