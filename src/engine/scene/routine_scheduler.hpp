#pragma once

#include <vector>

#include "engine/scene/routine.hpp"

namespace isles {

class Clock;
class Object;

// Owns the started routines of a world and resumes them, oldest first, when their waits are over.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineState& routine);
  void StopAllOf(const Component& owner);
  void StopAllOn(const Object& object);

  void ResumeDue();
  void ResumeAtEndOfFrame();

 private:
  template <typename Predicate>
  void StopIf(Predicate matches);
  bool IsDue(const RoutineState& routine) const;
  void Resume(RoutineState& routine);
  void ResumeThoseAwaitingEnded();
  void Free(RoutineState& routine);

  const Clock& clock_;
  // A freed routine leaves a null until the end of the frame, so that walks keep their place.
  std::vector<RoutineState*> routines_;
};

}  // namespace isles
