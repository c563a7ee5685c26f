#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/scene/clock.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace isles {

class HookOrder;
class HookRunner;
class RoutineScheduler;

// Where systems do their work in a frame, in order. Those marked * also run while the world is
// paused. A task is given the game seconds that it covers; a starred one, real seconds.
enum class Phase {
  kInput,     // * touches and keys arrive
  kPointers,  // * pointer events
  kServices,  // * outside services call back; a loaded scene is switched to
              //   (start hooks)
  kPhysics,   //   once for each step that is due, after that step's hooks
              //   (frame hooks, then routines)
  kBehaviour,
  kNavigation,
  kTweens,
  kAnimation,
  //   (late hooks)
  kCamera,
  kParticles,
  kAudio,
  kLayout,  // *
  kDraw,    // *
            //   (end-of-frame routines, then destruction)
};

enum class PauseReason : std::uint8_t {
  kBackground = 1,  // the window is minimised, or the phone shows another app
  kCovered = 2,     // a full-screen ad or the store's review lies over the game
};

// A template: a function that builds one copy of something under `parent`.
template <typename T>
using Prefab = std::function<T&(Object& parent)>;

// One run of the game: its objects, its systems, its clock and its frame. There is one at a time.
class World {
 public:
  explicit World(std::uint64_t seed = 1);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  // Destroys the objects, with their hooks, and then the systems, newest first.
  ~World();

  // For static functions, which have no component to ask.
  static World& Current();

  Clock& clock() { return clock_; }
  Random& random() { return random_; }
  HookOrder& hook_order();

  // Objects.

  Object& AddRoot(std::string name);
  std::span<Object* const> roots() const { return roots_; }
  std::size_t object_count() const { return objects_.size(); }
  // Changes whenever an object is made, moved to another parent, reordered or freed.
  std::uint64_t hierarchy_revision() const { return hierarchy_revision_; }
  // Changes whenever objects are freed: until then, a pointer to a live object stays good.
  std::uint64_t freeing_revision() const { return freeing_revision_; }

  // The first one on an active object, in scene order. It walks the scene: not for every frame.
  template <typename T>
  T* FindFirst() const {
    const std::vector<T*> all = FindAll<T>();
    const auto active = [](const T* found) { return found->object().active(); };
    const auto first = std::find_if(all.begin(), all.end(), active);
    return first != all.end() ? *first : nullptr;
  }

  // In scene order, inactive ones too.
  template <typename T>
  std::vector<T*> FindAll() const {
    std::vector<T*> all;
    for (const Object* root : roots_) {
      root->ForEachInChildren<T>([&all](T& found) { all.push_back(&found); });
    }
    return all;
  }

  // Lets `build` make and wire things whole, and only then runs their creation and enable hooks.
  void Build(const std::function<void()>& build);

  template <typename T>
  T& Instantiate(const Prefab<T>& prefab, Object& parent) {
    T* copy = nullptr;
    Build([&] { copy = &prefab(parent); });
    return *copy;
  }

  // Destroys, at once, every root that is not kept across scenes. Never from inside a hook.
  void ClearScene();
  // How many times the scene has been cleared.
  int scenes_cleared() const { return scenes_cleared_; }

  // Systems: one object of each type, shared by all the components.

  // A system that can be constructed from `World&`, or from nothing, is made on first use.
  // Any other must have been provided.
  template <typename T>
  T& Get() {
    if (T* system = Find<T>()) return *system;
    if constexpr (std::is_constructible_v<T, World&>) {
      return Provide<T>(std::make_unique<T>(*this));
    } else if constexpr (std::is_default_constructible_v<T>) {
      return Provide<T>(std::make_unique<T>());
    } else {
      Panic("A system was not provided");
    }
  }

  template <typename T>
  T* Find() const {
    const std::size_t slot = SlotOf<T>();
    return slot < system_slots_.size() ? static_cast<T*>(system_slots_[slot]) : nullptr;
  }

  // T may be an interface that `system` implements.
  template <typename T>
  T& Provide(std::unique_ptr<T> system) {
    T* provided = system.release();
    Own(SlotOf<T>(), {provided, [](void* kept) { delete static_cast<T*>(kept); }});
    return *provided;
  }

  // The frame.

  // Runs `task` in every frame from now on. For systems, which last as long as the world.
  void Schedule(Phase phase, std::function<void(float seconds)> task);
  void RunFrame(float real_seconds);

  // Components hear of the first reason that comes and of the last that goes.
  void Pause(PauseReason reason);
  void Resume(PauseReason reason);
  bool paused() const { return pause_reasons_ != 0; }
  bool paused(PauseReason reason) const;
  // Tells the components that the application is ending.
  void Quit();

 private:
  friend class Component;
  friend class HookRunner;
  friend class Object;
  friend class RoutineHandle;

  using Task = std::function<void(float)>;
  using OwnedSystem = std::unique_ptr<void, void (*)(void*)>;

  template <typename T>
  static std::size_t SlotOf() {
    static const std::size_t kSlot = NewSlot();
    return kSlot;
  }
  static std::size_t NewSlot();
  void Own(std::size_t slot, OwnedSystem system);

  HookRunner& hooks() { return *hooks_; }
  RoutineScheduler& routines() { return *routines_; }
  Object& NewObject(std::string name);
  void Run(Phase phase, float seconds);
  void Simulate();
  void DestroyDoomed();
  void Retire(Object& object);
  void FreeRetired();

  Clock clock_;
  int scenes_cleared_ = 0;
  Random random_;
  std::unique_ptr<HookRunner> hooks_;
  std::unique_ptr<RoutineScheduler> routines_;

  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Object*> roots_;
  std::vector<Ref<Object>> doomed_objects_;
  std::vector<Ref<Component>> doomed_components_;
  std::uint64_t hierarchy_revision_ = 0;
  std::uint64_t freeing_revision_ = 0;

  std::vector<OwnedSystem> systems_;
  std::vector<void*> system_slots_;
  // Boxed, so that a task may schedule another.
  std::array<std::vector<std::unique_ptr<Task>>, static_cast<int>(Phase::kDraw) + 1> tasks_;
  std::uint8_t pause_reasons_ = 0;
};

}  // namespace isles
