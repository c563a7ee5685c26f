/*
 * Defines the stock tasks and registers them under the names that a tree's file uses. A parent
 * ticks its children in its own `OnUpdate`, turns their statuses into its own, and aborts them
 * when it ends. Through `WantsRetry` a composite asks its earlier children whether one of them
 * should be run again.
 */
#include "engine/behaviour/standard_tasks.hpp"

#include <algorithm>

#include "engine/behaviour/task_registry.hpp"

namespace isles::bt {
namespace {

class Parent : public Task {
 public:
  void OnTreeComplete() override {
    for (const auto& child : children_) child->OnTreeComplete();
  }

 protected:
  Parent(const Fields& fields, const std::vector<DataNode>& children) : Task(fields) {
    // Building a child builds everything below it too, so the whole tree is made from the root's
    // constructor.
    for (const DataNode& child : children) children_.push_back(Fields::BuildTask(tree(), child));
    if (children_.empty()) fields["children"].Expected("a list of tasks");
  }

  void OnEnd() override {
    // Aborts every child, since more than one may be running, as under `Parallel`.
    for (const auto& child : children_) child->Abort();
  }

  std::vector<std::unique_ptr<Task>> children_;
};

// A sequence goes on while its children succeed, a selector while they fail.
template <Status kGoesOn>
class InTurn : public Parent {
 public:
  explicit InTurn(const Fields& fields) : Parent(fields, fields["children"].Items()) {
    if (const DataNode abort = fields["abort"]; abort.exists()) {
      aborts_ = abort.OneOf<Aborts>(
          {{"self", {.self = true}}, {"lower", {.lower = true}}, {"both", {true, true}}});
    }
  }

  // A "lower" abort watches a composite's conditions only while a branch of lower priority runs:
  // in a selector, one that it gave way to by failing. The later children of a sequence are what
  // its earlier ones led to, so only a "self" abort goes back to them.
  bool WantsRetry(bool conditions_too, bool lower_too) override {
    const bool watched = (lower_too && aborts_.lower) || (conditions_too && aborts_.self);
    // Counts the child it stopped at. Of three children, stopping at the second gives 2; running
    // through all leaves `current_` at 3, and the cap keeps the count at 3.
    const std::size_t visited = std::min(current_ + 1, children_.size());
    return watched && FirstToRetry(visited, true, lower_too) < visited;
  }

 private:
  struct Aborts {
    bool self = false;
    bool lower = false;
  };

  void OnStart() override { current_ = 0; }

  Status OnUpdate() override {
    // Asks only the children before the current one. A selector always lets them use a "lower"
    // abort and a sequence never does; plain conditions count only with "self".
    const std::size_t retry = FirstToRetry(current_, aborts_.self, kGoesOn == Status::kFailure);
    if (retry < current_) {
      // The running branch is aborted before the earlier one is ticked. If a selector at child 2
      // goes back to child 0 and that fails again, children 1 and 2 get their turn in this same
      // tick.
      children_[current_]->Abort();
      current_ = retry;
    }
    for (; current_ < children_.size(); ++current_) {
      const Status status = children_[current_]->Tick();
      if (status != kGoesOn) return status;
    }
    return kGoesOn;
  }

  // Among the first `count` children; `count` if there is none.
  std::size_t FirstToRetry(std::size_t count, bool conditions_too, bool lower_too) {
    std::size_t index = 0;
    while (index < count && !children_[index]->WantsRetry(conditions_too, lower_too)) ++index;
    return index;
  }

  Aborts aborts_;
  std::size_t current_ = 0;
};

class Parallel : public Parent {
 public:
  explicit Parallel(const Fields& fields) : Parent(fields, fields["children"].Items()) {}

 private:
  void OnStart() override { statuses_.assign(children_.size(), Status::kRunning); }

  Status OnUpdate() override {
    for (std::size_t i = 0; i < children_.size(); ++i) {
      // A child that has succeeded is not ticked again in this run. A failure returns at once, so
      // the children after it miss this tick.
      if (statuses_[i] == Status::kRunning) statuses_[i] = children_[i]->Tick();
      if (statuses_[i] == Status::kFailure) return Status::kFailure;
    }
    return std::ranges::count(statuses_, Status::kRunning) > 0 ? Status::kRunning
                                                               : Status::kSuccess;
  }

  std::vector<Status> statuses_;
};

class Repeat : public Parent {
 public:
  explicit Repeat(const Fields& fields)
      : Parent(fields, {fields["child"]}), count_(fields.Bind<int>("count")) {}

 private:
  void OnStart() override { done_ = 0; }

  Status OnUpdate() override {
    const Status status = children_[0]->Tick();
    // The count goes up only when the child finishes and there is a limit; a count of 0, the
    // default, repeats for ever. With 3, the first two results are dropped, even failures, and the
    // third is returned. A repeat waits for the next tick.
    const bool last = status != Status::kRunning && *count_ > 0 && ++done_ >= *count_;
    return last ? status : Status::kRunning;
  }

  Shared<int> count_;
  int done_ = 0;
};

class Invert : public Parent {
 public:
  explicit Invert(const Fields& fields) : Parent(fields, {fields["child"]}) {}

  bool WantsRetry(bool conditions_too, bool lower_too) override {
    // Passed on as it is: a child worth running again is so whichever way its result is read.
    return children_[0]->WantsRetry(conditions_too, lower_too);
  }

 private:
  Status OnUpdate() override {
    const Status status = children_[0]->Tick();
    if (status == Status::kRunning) return status;
    return status == Status::kSuccess ? Status::kFailure : Status::kSuccess;
  }
};

class WaitTask : public Task {
 public:
  explicit WaitTask(const Fields& fields)
      : Task(fields),
        seconds_(fields.Require<float>("seconds")),
        up_to_(fields.Bind<float>("up_to")) {}

 private:
  void OnStart() override {
    // The end is fixed at the start. Seconds 2 with "up_to" 5 waits between 2 and 5; without
    // "up_to" it is 0, which is not greater, so the wait is exactly 2.
    until_ =
        clock().time() + (*up_to_ > *seconds_ ? random().Range(*seconds_, *up_to_) : *seconds_);
  }

  Status OnUpdate() override {
    return clock().time() >= until_ ? Status::kSuccess : Status::kRunning;
  }

  Shared<float> seconds_;
  Shared<float> up_to_;
  double until_ = 0.0;
};

class SetBool : public Task {
 public:
  explicit SetBool(const Fields& fields)
      : Task(fields),
        variable_(fields.Require<bool>("variable")),
        value_(fields.Require<bool>("value")) {}

 private:
  Status OnUpdate() override {
    *variable_ = *value_;
    return Status::kSuccess;
  }

  Shared<bool> variable_;
  Shared<bool> value_;
};

class IsTrue : public Condition {
 public:
  explicit IsTrue(const Fields& fields)
      : Condition(fields), variable_(fields.Require<bool>("variable")) {}

 private:
  bool Test() override { return *variable_; }

  Shared<bool> variable_;
};

}  // namespace

void AddStandardTasks(TaskRegistry& registry) {
  // One template serves both: a sequence moves on after a success and stops at a failure, and a
  // selector does the reverse.
  registry.AddTask<InTurn<Status::kSuccess>>("Sequence");
  registry.AddTask<InTurn<Status::kFailure>>("Selector");
  registry.AddTask<Parallel>("Parallel");
  registry.AddTask<Repeat>("Repeat");
  registry.AddTask<Invert>("Invert");
  registry.AddTask<WaitTask>("Wait");
  registry.AddTask<SetBool>("SetBool");
  registry.AddTask<IsTrue>("IsTrue");
}

}  // namespace isles::bt
