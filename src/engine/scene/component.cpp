/*
 * Hands a component's requests to the world's hook runner, its routine scheduler and its list of
 * doomed components.
 */
#include "engine/scene/component.hpp"

#include "engine/scene/hook_runner.hpp"
#include "engine/scene/routine_scheduler.hpp"
#include "engine/scene/world.hpp"

namespace isles {

Clock& Component::clock() const { return world().clock(); }

Random& Component::random() const { return world().random(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before the component has an object, only the flag is kept.
  if (object_ != nullptr) world().hooks().Update(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object_->active() || destroyed_) return {};
  // Tells `HookRunner` that there may be routines to stop when the object is deactivated or the
  // component retired.
  object_->ran_routines_ = true;
  return world().routines().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() { world().routines().StopAllOf(*this); }

void Component::DestroyComponent() { world().doomed_components_.emplace_back(this); }

}  // namespace isles
