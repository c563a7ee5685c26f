#pragma once

#include "engine/scene/component.hpp"

namespace isles::bt {

class BehaviourTree;
class Fields;

enum class Status { kSuccess, kFailure, kRunning };

// A node of a tree. A kind of task has a constructor that takes `const Fields&`, and is named in
// the `TaskRegistry`. Actions derive from this, conditions from `Condition`.
class Task {
 public:
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  virtual ~Task() = default;

  // Starts the task unless it is running, updates it, and ends it unless it runs on.
  Status Tick();
  // Ends it if it is running.
  void Abort();

  // Asked of a finished child while a later child of the same composite runs: has something that
  // it tested changed, so that the composite should go back to it? `conditions_too` is set when
  // that composite re-tests its own conditions, `lower_too` when what runs now has a lower priority
  // than the child: it runs because the child failed, not because the child led to it.
  virtual bool WantsRetry(bool /*conditions_too*/, bool /*lower_too*/) { return false; }
  virtual void OnTreeComplete() {}

 protected:
  explicit Task(const Fields& fields);

  BehaviourTree& tree() const { return tree_; }
  // Of the agent: the object that carries the tree.
  Object& object() const;
  Transform& transform() const { return object().transform(); }
  Clock& clock() const;
  Random& random() const;

  virtual void OnStart() {}
  virtual Status OnUpdate() = 0;
  // After its result, or when it is aborted.
  virtual void OnEnd() {}

 private:
  BehaviourTree& tree_;
  bool running_ = false;
};

// A task that answers at once, and that a composite may ask again to abort a running branch.
class Condition : public Task {
 public:
  bool WantsRetry(bool conditions_too, bool /*lower_too*/) final {
    return conditions_too && Test() != held_;
  }

 protected:
  using Task::Task;

  // Must change nothing: a composite may ask it again only to decide whether to abort.
  virtual bool Test() = 0;
  // What a condition does when it is ticked, after its test.
  virtual void OnTested(bool /*passed*/) {}

 private:
  Status OnUpdate() final;

  bool held_ = false;
};

}  // namespace isles::bt
