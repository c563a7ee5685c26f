#pragma once

#include <coroutine>
#include <cstddef>
#include <functional>
#include <utility>

#include "engine/core/block_pool.hpp"
#include "engine/core/ref.hpp"

// Timed behaviour that reads top to bottom:
//
//   Routine GoldChest::DelayHideChest() {
//     co_await Seconds(kVanishSeconds);
//     object().SetActive(false);
//   }
//
// A routine outlives the call that made it, so it takes its parameters by value, and is a member
// or free function, never a lambda that captures. g++ 12 frees a temporary lambda or aggregate
// inside a `co_await` expression twice: give such a wait a name first, then await the name.
namespace isles {

class Component;
class RoutineState;

// Tells whether a started routine still runs. Once that has ended, for whatever reason (the
// deactivation of its object too), the handle is as good as a new one. Awaiting it waits for the
// end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<RoutineState> routine) : routine_(std::move(routine)) {}

  bool running() const;
  // Does nothing if it has ended. A routine that stops itself runs on to its next wait.
  void Stop();

 private:
  Ref<RoutineState> routine_;
};

// What a routine waits for. Every wait lasts at least until the next frame, but for a condition
// that holds already and for the end of this frame.
struct Wait {
  enum class Kind { kGameSeconds, kRealSeconds, kNextFrame, kEndOfFrame };
  Kind kind = Kind::kNextFrame;
  float seconds = 0.0F;
};

constexpr Wait Seconds(float seconds) { return {Wait::Kind::kGameSeconds, seconds}; }
constexpr Wait RealSeconds(float seconds) { return {Wait::Kind::kRealSeconds, seconds}; }
constexpr Wait NextFrame() { return {Wait::Kind::kNextFrame}; }
constexpr Wait EndOfFrame() { return {Wait::Kind::kEndOfFrame}; }

// Waits for a condition, such as the end of an outside operation, testing it once a frame.
struct Until {
  explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
  std::function<bool()> condition;
};

// A coroutine that has not been started: hand it to `Component::StartRoutine`, or await it from
// another routine, which then runs it to its end and takes it along when stopped.
class [[nodiscard]] Routine {
 public:
  using promise_type = RoutineState;

  explicit Routine(RoutineState& state) : state_(&state) {}
  Routine(Routine&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine();

 private:
  friend class RoutineScheduler;

  RoutineState* state_;
};

// The promise of a `Routine`; only the compiler and the scheduler use it.
class RoutineState : public Referable {
 public:
  struct Suspension {
    bool ready = false;

    bool await_ready() const { return ready; }
    void await_suspend(std::coroutine_handle<> /*routine*/) const {}
    void await_resume() const {}
  };

  RoutineState();
  ~RoutineState();

  // A routine starts many times a frame: its frame and its handles' token come from the pool.
  static void* operator new(std::size_t size) { return PoolAllocate(size); }
  static void operator delete(void* frame, std::size_t size) noexcept { PoolFree(frame, size); }

  Routine get_return_object() { return Routine(*this); }
  static std::suspend_always initial_suspend() { return {}; }
  static std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  [[noreturn]] static void unhandled_exception() { throw; }

  Suspension await_transform(Wait wait);
  Suspension await_transform(const Until& until);
  Suspension await_transform(const RoutineHandle& other);
  Suspension await_transform(Routine&& inner);

 private:
  friend class Routine;
  friend class RoutineHandle;
  friend class RoutineScheduler;

  std::coroutine_handle<RoutineState> coroutine();

  Component* owner_ = nullptr;
  Wait::Kind kind_ = Wait::Kind::kNextFrame;
  double wake_time_ = 0.0;
  long wait_frame_ = 0;
  std::function<bool()> condition_;
  RoutineHandle awaited_;
  bool owns_awaited_ = false;
  bool executing_ = false;
  bool ended_ = false;
};

}  // namespace isles
