/*
 * Builds a task from its data, then checks the data's keys against those that the task's
 * constructor asked for, which `operator[]` records.
 */
#include "engine/behaviour/fields.hpp"

#include <algorithm>

#include "engine/behaviour/task_registry.hpp"
#include "engine/scene/world.hpp"

namespace isles::bt {

std::unique_ptr<Task> Fields::BuildTask(BehaviourTree& tree, const DataNode& data) {
  const Fields fields(tree, data);
  std::unique_ptr<Task> task = tree.world().Get<TaskRegistry>().MakeTask(fields);
  for (const auto& [key, value] : data.Members()) {
    // Only meaningful once the constructor has run. A "note" is let through on any task.
    if (key != "note" && std::ranges::count(fields.asked_, key) == 0) {
      value.Fail("not a field of " + data["task"].As<std::string>());
    }
  }
  return task;
}

DataNode Fields::operator[](std::string_view key) const {
  asked_.emplace_back(key);
  return data_[key];
}

}  // namespace isles::bt
