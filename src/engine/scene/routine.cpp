/*
 * Turns what a routine awaits into a deadline, a condition or a handle stored in its promise,
 * which the scheduler then tests frame by frame.
 */
#include "engine/scene/routine.hpp"

#include "engine/scene/routine_scheduler.hpp"
#include "engine/scene/world.hpp"

namespace isles {

bool RoutineHandle::running() const { return routine_ && !routine_->ended_; }

void RoutineHandle::Stop() {
  if (running()) routine_->owner_->world().routines().Stop(*routine_);
}

Routine::~Routine() {
  // `state_` is null once the scheduler has taken the routine, so this frees only a coroutine that
  // was never handed over.
  if (state_ != nullptr) state_->coroutine().destroy();
}

RoutineState::RoutineState() : Referable(std::allocate_shared<char>(PoolAllocator<char>())) {}

RoutineState::~RoutineState() {
  if (owns_awaited_) awaited_.Stop();
}

std::coroutine_handle<RoutineState> RoutineState::coroutine() {
  return std::coroutine_handle<RoutineState>::from_promise(*this);
}

RoutineState::Suspension RoutineState::await_transform(Wait wait) {
  const Clock& clock = owner_->clock();
  const double now = wait.kind == Wait::Kind::kRealSeconds ? clock.real_time() : clock.time();
  kind_ = wait.kind;
  wake_time_ = now + wait.seconds;
  wait_frame_ = clock.frame();
  return {};
}

RoutineState::Suspension RoutineState::await_transform(const Until& until) {
  // A routine that has stopped itself must suspend here even if the condition holds, because the
  // scheduler frees it only once it gives up control.
  if (!ended_ && until.condition()) return {.ready = true};
  condition_ = until.condition;
  return await_transform(NextFrame());
}

RoutineState::Suspension RoutineState::await_transform(const RoutineHandle& other) {
  if (!ended_ && !other.running()) return {.ready = true};
  awaited_ = other;
  return await_transform(NextFrame());
}

RoutineState::Suspension RoutineState::await_transform(Routine&& inner) {
  if (ended_) return {};
  // Starting runs the inner routine to its first wait; if it ends without one, there is nothing to
  // wait for or own.
  const Suspension suspension = await_transform(owner_->StartRoutine(std::move(inner)));
  owns_awaited_ = !suspension.ready;
  return suspension;
}

}  // namespace isles
