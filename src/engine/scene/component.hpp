#pragma once

#include <cstdint>

#include "engine/core/random.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/clock.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/routine.hpp"

namespace isles {

class World;

// A piece of behaviour on an object, made with `Object::Add`. A constructor only stores values:
// the object is not known yet, and everything else belongs in the hooks.
class Component : public Referable {
 public:
  virtual ~Component() = default;

  Object& object() const { return *object_; }
  Transform& transform() const { return object_->transform(); }
  World& world() const { return object_->world(); }
  Clock& clock() const;
  Random& random() const;

  // A disabled component gets no start, step or frame hooks; its routines run on.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Between its enable hook and its disable hook: enabled, on an active object.
  bool live() const { return live_; }

  // Runs `routine` at once up to its first wait. It ends when this component's object is
  // deactivated or destroyed; on an inactive object it never starts.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // Removes this component, and not its object, at the end of the frame.
  void DestroyComponent();

 protected:
  Component() = default;

  // When the object first becomes active, enabled or not.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the component's first step or frame.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  // Only for a component that was created. References to it are still good.
  virtual void OnDestroy() {}
  // The application's life cycle, for created components on active objects.
  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void OnQuit() {}

 private:
  friend class Object;
  friend class HookRunner;

  enum Tick : std::uint8_t { kStep = 1, kFrame = 2, kLateFrame = 4 };

  // Each physics step, each frame, and late in each frame. These defaults take the component off
  // that hook's list, so that it costs nothing; that is why an override cannot call them.
  virtual void OnStep() { unused_ticks_ |= kStep; }
  virtual void OnFrame() { unused_ticks_ |= kFrame; }
  virtual void OnLateFrame() { unused_ticks_ |= kLateFrame; }

  Object* object_ = nullptr;
  // Hooks run by rank, then by age.
  std::int64_t order_ = 0;
  std::uint8_t unused_ticks_ = 0;
  std::uint8_t listed_ticks_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool destroyed_ = false;
};

}  // namespace isles
