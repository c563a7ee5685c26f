/*
 * Brings components to life, runs their hooks in order and lets them go. `Update` compares a
 * component's state with what it should be and calls the create, enable or disable hook that is
 * due. A newly enabled component waits for `RunStarts`, which every run of a tick list begins
 * with, and then joins the lists for steps, frames and late frames. Hooks may change other
 * components while all this runs, so flags are set before the hooks are called and new arrivals
 * wait in separate lists.
 */
#include "engine/scene/hook_runner.hpp"

#include <algorithm>

#include "engine/scene/routine_scheduler.hpp"
#include "engine/scene/world.hpp"

namespace isles {
namespace {

// More components than a run will ever make, so that rank always outweighs age.
constexpr std::int64_t kOrdersPerRank = std::int64_t{1} << 48U;

}  // namespace

void HookRunner::Adopt(Component& component) {
  // Age only breaks ties within a rank, for negative ranks too.
  component.order_ = order_.RankOf(component) * kOrdersPerRank + ++adopted_;
  Update(component);
}

bool HookRunner::ShouldLive(const Component& component) {
  return component.enabled_ && component.object().active() && !component.destroyed_;
}

void HookRunner::Update(Component& component) {
  if (component.live_ && !ShouldLive(component)) {
    component.live_ = false;
    component.OnDisable();
    return;
  }
  if (component.live_ || component.destroyed_ || !component.object().active()) return;
  // While objects are being built, creating and enabling wait for `EndBuild`; disabling does not.
  if (builds_ > 0) return held_.push_back(&component);
  if (!std::exchange(component.created_, true)) component.OnCreate();
  // `OnCreate` may have disabled or destroyed the component, or already brought it to life through
  // a nested call, so both are checked again.
  if (!component.live_ && ShouldLive(component)) Enable(component);
}

void HookRunner::Enable(Component& component) {
  component.live_ = true;
  if (component.started_) {
    Enlist(component);
  } else {
    unstarted_.push_back(&component);
  }
  component.OnEnable();
}

// `batch_` serves as a stack: a hook may open a nested batch above `end`, which is gone again when
// the hook returns. Indices survive the vector's growth where iterators would not.
void HookRunner::EndBatch(std::size_t begin) {
  const std::size_t end = batch_.size();
  std::sort(batch_.begin() + static_cast<std::ptrdiff_t>(begin), batch_.end(), RunsBefore);
  for (std::size_t i = begin; i < end; ++i) {
    Object& object = batch_[i]->object();
    // Clearing the flag stops an object's routines once, however many of its components are in the
    // batch, and before any of the batch's hooks run.
    if (!object.active() && std::exchange(object.ran_routines_, false)) {
      object.world().routines().StopAllOn(object);
    }
  }
  for (std::size_t i = begin; i < end; ++i) Update(*batch_[i]);
  batch_.resize(begin);
}

// Builds nest, and only the outermost releases the held components. They are moved out first,
// since their hooks may start another build.
void HookRunner::EndBuild() {
  if (--builds_ > 0) return;
  const std::size_t begin = BeginBatch();
  batch_.insert(batch_.end(), held_.begin(), held_.end());
  held_.clear();
  EndBatch(begin);
}

void HookRunner::AbandonBuild() {
  if (--builds_ == 0) held_.clear();
}

void HookRunner::RunStarts() {
  // A start hook may enable further components; they gather in `unstarted_` for another round, so
  // all have started before the ticks run.
  while (!unstarted_.empty()) {
    starting_.swap(unstarted_);
    std::ranges::sort(starting_, RunsBefore);
    for (Component* component : starting_) {
      // Components disabled meanwhile are skipped, and `Enable` queues them again later. One
      // queued twice starts once.
      if (!component->live_ || std::exchange(component->started_, true)) continue;
      Enlist(*component);
      component->OnStart();
    }
    starting_.clear();
  }
}

// Leaves out the ticks whose default hook has already run, and those already listed, so no list
// holds a component twice.
void HookRunner::Enlist(Component& component) {
  for (TickList* list : {&steps_, &frames_, &late_frames_}) {
    if (((component.unused_ticks_ | component.listed_ticks_) & list->tick) != 0) continue;
    component.listed_ticks_ |= list->tick;
    list->joining.push_back(&component);
  }
}

void HookRunner::RunSteps() { Run(steps_); }

void HookRunner::RunFrames() { Run(frames_); }

void HookRunner::RunLateFrames() { Run(late_frames_); }

void HookRunner::Run(TickList& list) {
  RunStarts();
  if (!list.joining.empty()) {
    list.members.insert(list.members.end(), list.joining.begin(), list.joining.end());
    list.joining.clear();
    std::ranges::sort(list.members, RunsBefore);
  }
  for (Component* component : list.members) {
    // An earlier hook in this run may have disabled it.
    if (component->live_) (component->*list.hook)();
  }
  std::erase_if(list.members, [&list](Component* component) {
    const bool leaves = !component->live_ || (component->unused_ticks_ & list.tick) != 0;
    // Lets `Enlist` add the component again if it is enabled later.
    if (leaves) component->listed_ticks_ &= ~list.tick;
    return leaves;
  });
}

void HookRunner::Notify(const std::vector<Object*>& roots, Notice notice) {
  std::vector<Component*> components;
  for (const Object* root : roots) {
    root->ForEachInChildren<Component>([&](Component& found) { components.push_back(&found); });
  }
  std::ranges::sort(components, RunsBefore);
  // Everything is gathered before the first hook, to sort across all roots; whether an object is
  // active is checked only when its turn comes.
  for (Component* component : components) {
    if (!component->created_ || !component->object().active()) continue;
    if (notice == Notice::kPause) component->OnPause();
    if (notice == Notice::kResume) component->OnResume();
    if (notice == Notice::kQuit) component->OnQuit();
  }
}

// The mark comes first, so that `Update` sees a component that must not live and calls `OnDisable`
// before `OnDestroy`. A second call does nothing.
void HookRunner::Retire(Component& component) {
  if (std::exchange(component.destroyed_, true)) return;
  if (component.object().ran_routines_) component.StopAllRoutines();
  Update(component);
  if (component.created_) component.OnDestroy();
}

// Removes the pointers that the queue of starts and the tick lists may still hold, and empties the
// references to the component.
void HookRunner::Forget(Component& component) {
  component.EmptyRefs();
  if (!component.started_) std::erase(unstarted_, &component);
  for (TickList* list : {&steps_, &frames_, &late_frames_}) {
    if ((component.listed_ticks_ & list->tick) == 0) continue;
    std::erase(list->members, &component);
    std::erase(list->joining, &component);
  }
}

}  // namespace isles
