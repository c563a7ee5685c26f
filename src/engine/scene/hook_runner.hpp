#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/hook_order.hpp"

namespace isles {

// Calls the components' hooks, in order, whatever those hooks do to the scene meanwhile.
// It is the inside of `World`.
class HookRunner {
 public:
  HookOrder& order() { return order_; }

  // Takes in a component that has just been added.
  void Adopt(Component& component);
  // Runs the hooks that the component's flags and its object's now call for.
  void Update(Component& component);

  // Updates several components together, in hook order. Batches nest.
  std::size_t BeginBatch() const { return batch_.size(); }
  void AddToBatch(Component& component) { batch_.push_back(&component); }
  void EndBatch(std::size_t begin);

  // Holds creation and enable hooks back until the outermost build ends.
  void BeginBuild() { ++builds_; }
  void EndBuild();
  // Ends a build that failed: nothing that it made comes to life.
  void AbandonBuild();

  void RunStarts();
  void RunSteps();
  void RunFrames();
  void RunLateFrames();

  enum class Notice { kPause, kResume, kQuit };
  void Notify(const std::vector<Object*>& roots, Notice notice);

  // Runs the last hooks of a component that is about to be freed.
  void Retire(Component& component);
  // Empties every reference to a retired component and takes it off every list.
  void Forget(Component& component);

 private:
  struct TickList {
    Component::Tick tick;
    void (Component::*hook)();
    std::vector<Component*> members;
    std::vector<Component*> joining;
  };

  static bool RunsBefore(const Component* a, const Component* b) { return a->order_ < b->order_; }
  static bool ShouldLive(const Component& component);
  void Enable(Component& component);
  void Enlist(Component& component);
  void Run(TickList& list);

  HookOrder order_;
  std::int64_t adopted_ = 0;
  int builds_ = 0;
  std::vector<Component*> held_;
  std::vector<Component*> batch_;
  std::vector<Component*> unstarted_;
  std::vector<Component*> starting_;
  TickList steps_{Component::kStep, &Component::OnStep};
  TickList frames_{Component::kFrame, &Component::OnFrame};
  TickList late_frames_{Component::kLateFrame, &Component::OnLateFrame};
};

}  // namespace isles
