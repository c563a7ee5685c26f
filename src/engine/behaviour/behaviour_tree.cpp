/*
 * Runs a tree of tasks one tick at a time and clears up when it finishes or is disabled. `Load`
 * makes the variables before the tasks, whose fields look them up by name. `Begin` and `Complete`
 * bracket each run, with `begun_` marking that one is open.
 */
#include "engine/behaviour/behaviour_tree.hpp"

#include "engine/behaviour/task_registry.hpp"
#include "engine/scene/roster.hpp"
#include "engine/scene/world.hpp"

namespace isles::bt {

class BehaviourSystem {
 public:
  explicit BehaviourSystem(World& world) {
    world.Schedule(Phase::kBehaviour, [this](float seconds) {
      if (seconds > 0.0F) trees.ForEach([](BehaviourTree& tree) { tree.Tick(); });
    });
  }

  Roster<BehaviourTree> trees;
};

void BehaviourTree::Load(const DataNode& file) {
  file.AllowOnly({"variables", "root"});
  file_ = file;
  for (const auto& [name, variable] : file["variables"].Members()) {
    variables_[name] = world().Get<TaskRegistry>().MakeVariable(variable);
  }
  root_ = Fields::BuildTask(*this, file["root"]);
}

void BehaviourTree::Disable() {
  running_ = false;
  // A task may disable its own tree. Aborting it in the middle of its tick would be unsound, so
  // `Tick` completes the tree afterwards.
  if (ticking_) {
    ends_after_tick_ = true;
  } else {
    Complete();
  }
}

void BehaviourTree::OnEnable() {
  world().Get<BehaviourSystem>().trees.Add(*this);
  running_ = true;
}

void BehaviourTree::OnDisable() {
  world().Get<BehaviourSystem>().trees.Remove(*this);
  Disable();
}

void BehaviourTree::Tick() {
  if (!running_ || !root_) return;
  if (!begun_) Begin();
  ticking_ = true;
  const Status status = root_->Tick();
  ticking_ = false;
  if (std::exchange(ends_after_tick_, false) || status != Status::kRunning) Complete();
}

void BehaviourTree::Begin() {
  for (const auto& [name, variable] : variables_) {
    if (!ever_begun_) variable->RememberStart();
    if (reset_variables_on_restart) variable->ResetToStart();
  }
  begun_ = true;
  ever_begun_ = true;
}

void BehaviourTree::Complete() {
  // Makes a second call harmless, and guards `root_`, since only a tree with a root begins.
  if (!std::exchange(begun_, false)) return;
  root_->Abort();
  root_->OnTreeComplete();
}

}  // namespace isles::bt
