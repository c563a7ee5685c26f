/*
 * Keeps two maps from a name to a factory, and builds a tree's tasks and variables by looking up
 * the name that its data gives. A name with no entry is reported on the node that holds it.
 */
#include "engine/behaviour/task_registry.hpp"

#include "engine/behaviour/standard_tasks.hpp"

namespace isles::bt {

TaskRegistry::TaskRegistry() {
  AddVariableType<bool>("bool");
  AddVariableType<int>("int");
  AddVariableType<float>("float");
  AddVariableType<std::string>("text");
  AddVariableType<Vec3>("vector");
  AddVariableType<Ref<Object>>("object");
  AddVariableType<std::vector<Ref<Object>>>("objects");
  AddStandardTasks(*this);
}

std::unique_ptr<Task> TaskRegistry::MakeTask(const Fields& fields) const {
  const DataNode name = fields["task"];
  const auto found = tasks_.find(name.As<std::string>());
  if (found == tasks_.end()) name.Expected("the name of a task");
  return found->second(fields);
}

std::shared_ptr<VariableBase> TaskRegistry::MakeVariable(const DataNode& data) const {
  data.AllowOnly({"type", "value"});
  const auto found = variable_types_.find(data["type"].As<std::string>());
  if (found == variable_types_.end()) data["type"].Expected("the name of a variable type");
  // The factory judges `value`: for a type that is not a `Literal` it has to be absent.
  return found->second(data["value"]);
}

}  // namespace isles::bt
