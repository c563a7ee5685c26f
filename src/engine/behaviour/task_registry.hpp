#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/behaviour/fields.hpp"
#include "engine/behaviour/task.hpp"

namespace isles::bt {

// The system that knows, by name, the kinds of task and of variable that a tree's file may use.
// It starts with those of `standard_tasks.hpp` and with the variable types "bool", "int", "float",
// "text", "vector", "object" (`Ref<Object>`) and "objects" (a vector of them).
class TaskRegistry {
 public:
  TaskRegistry();

  template <typename Kind>
  void AddTask(std::string name) {
    tasks_[std::move(name)] = [](const Fields& fields) { return std::make_unique<Kind>(fields); };
  }

  template <typename T>
  void AddVariableType(std::string name) {
    variable_types_[std::move(name)] = [](const DataNode& initial) {
      auto variable = std::make_shared<Variable<T>>();
      if constexpr (Literal<T>) {
        initial.ReadInto(variable->value);
      } else if (initial.exists()) {
        initial.Expected("no value: the game sets a variable of this type");
      }
      return variable;
    };
  }

  std::unique_ptr<Task> MakeTask(const Fields& fields) const;
  std::shared_ptr<VariableBase> MakeVariable(const DataNode& data) const;

 private:
  std::map<std::string, std::function<std::unique_ptr<Task>(const Fields&)>> tasks_;
  std::map<std::string, std::function<std::shared_ptr<VariableBase>(const DataNode&)>>
      variable_types_;
};

}  // namespace isles::bt
