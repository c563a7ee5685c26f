#include "engine/scene/routine_scheduler.hpp"

#include <algorithm>

#include "engine/scene/clock.hpp"
#include "engine/scene/component.hpp"

namespace isles {
namespace {

// Six frames of 1/60 s are a tenth of a second, though their floats may sum to a hair less.
constexpr double kRoundingSeconds = 1e-5;

}  // namespace

RoutineScheduler::~RoutineScheduler() {
  for (RoutineState* routine : routines_) {
    if (routine != nullptr) Free(*routine);
  }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  RoutineState& state = *std::exchange(routine.state_, nullptr);
  state.owner_ = &owner;
  routines_.push_back(&state);
  RoutineHandle handle(&state);
  Resume(state);
  return handle;
}

void RoutineScheduler::Stop(RoutineState& routine) {
  if (routine.ended_) return;
  routine.ended_ = true;
  if (!routine.executing_) Free(routine);
}

void RoutineScheduler::StopAllOf(const Component& owner) {
  StopIf([&owner](const Component& other) { return &other == &owner; });
}

void RoutineScheduler::StopAllOn(const Object& object) {
  StopIf([&object](const Component& owner) { return &owner.object() == &object; });
}

template <typename Predicate>
void RoutineScheduler::StopIf(Predicate matches) {
  // By index, over those there at the start: a routine that resumes may start others.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
    if (routines_[i] != nullptr && matches(*routines_[i]->owner_)) Stop(*routines_[i]);
  }
}

void RoutineScheduler::ResumeDue() {
  // By index, over those there at the start: a routine that resumes may start others.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
    if (routines_[i] != nullptr && IsDue(*routines_[i])) Resume(*routines_[i]);
  }
  ResumeThoseAwaitingEnded();
}

void RoutineScheduler::ResumeAtEndOfFrame() {
  // By index, over those there at the start: a routine that resumes may start others.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
    RoutineState* routine = routines_[i];
    if (routine != nullptr && routine->kind_ == Wait::Kind::kEndOfFrame) Resume(*routine);
  }
  std::erase(routines_, nullptr);
}

// A routine is older than the one it awaits, so going from the youngest lets a whole chain of
// them carry on in the frame in which the innermost ended.
void RoutineScheduler::ResumeThoseAwaitingEnded() {
  for (std::size_t i = routines_.size(); i-- > 0;) {
    RoutineState* routine = routines_[i];
    if (routine != nullptr && routine->owns_awaited_ && IsDue(*routine)) Resume(*routine);
  }
}

bool RoutineScheduler::IsDue(const RoutineState& routine) const {
  if (routine.wait_frame_ == clock_.frame()) return false;
  switch (routine.kind_) {
    case Wait::Kind::kGameSeconds:
      return clock_.time() + kRoundingSeconds >= routine.wake_time_;
    case Wait::Kind::kRealSeconds:
      return clock_.real_time() + kRoundingSeconds >= routine.wake_time_;
    case Wait::Kind::kNextFrame:
      return !routine.awaited_.running() && (!routine.condition_ || routine.condition_());
    case Wait::Kind::kEndOfFrame:
      break;
  }
  return false;
}

void RoutineScheduler::Resume(RoutineState& routine) {
  routine.condition_ = nullptr;
  routine.awaited_ = {};
  routine.owns_awaited_ = false;
  routine.executing_ = true;
  routine.coroutine().resume();
  routine.executing_ = false;
  if (routine.ended_ || routine.coroutine().done()) Free(routine);
}

void RoutineScheduler::Free(RoutineState& routine) {
  routine.ended_ = true;
  *std::ranges::find(routines_, &routine) = nullptr;
  routine.coroutine().destroy();
}

}  // namespace isles
