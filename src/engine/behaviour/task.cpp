#include "engine/behaviour/task.hpp"

#include "engine/behaviour/behaviour_tree.hpp"
#include "engine/behaviour/fields.hpp"

namespace isles::bt {

Task::Task(const Fields& fields) : tree_(fields.tree()) {}

Status Task::Tick() {
  // A task may stop its own tree, and then nothing more of that tree runs.
  if (!tree_.running()) return Status::kRunning;
  if (!std::exchange(running_, true)) OnStart();
  const Status status = OnUpdate();
  if (status != Status::kRunning) Abort();
  return status;
}

void Task::Abort() {
  if (std::exchange(running_, false)) OnEnd();
}

Object& Task::object() const { return tree_.object(); }

Clock& Task::clock() const { return tree_.clock(); }

Random& Task::random() const { return tree_.random(); }

Status Condition::OnUpdate() {
  held_ = Test();
  OnTested(held_);
  return held_ ? Status::kSuccess : Status::kFailure;
}

}  // namespace isles::bt
