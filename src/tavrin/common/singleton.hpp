#pragma once

#include <limits>

#include "engine/scene/component.hpp"
#include "engine/scene/world.hpp"
#include "tavrin/common/type_name.hpp"

namespace isles::tavrin {

// What the three kinds of singleton share. `T` is the concrete component.
template <typename T>
class SingletonBase : public Component {
 public:
  static bool HasInstance() { return instance != nullptr; }
  static T* TryGetInstance() { return instance; }

  // The live one, else any that is active in the scene, else a new one.
  static T& Instance() {
    World& world = World::Current();
    if (!instance) instance = world.FindFirst<T>();
    if (!instance) instance = &world.AddRoot(TypeName(typeid(T)) + " Auto-Generated").Add<T>();
    return *instance;
  }

 protected:
  void OnCreate() override { InitializeSingleton(); }
  virtual void InitializeSingleton() = 0;

  T* self() { return static_cast<T*>(this); }

  static inline Ref<T> instance;
};

// Bound to its scene; the newest takes the place.
template <typename T>
class Singleton : public SingletonBase<T> {
 protected:
  void InitializeSingleton() override { this->instance = this->self(); }
};

// Outlives scene changes. The first wins, and later copies destroy their objects.
template <typename T>
class PersistentSingleton : public SingletonBase<T> {
 public:
  bool AutoUnparentOnCreate = true;

 protected:
  void InitializeSingleton() override {
    if (AutoUnparentOnCreate) this->object().SetParent(nullptr);
    // `Instance()` may have found this one before its creation hook ran.
    if (!this->instance) this->instance = this->self();
    if (this->instance == this->self()) {
      this->object().KeepAcrossScenes();
    } else {
      this->object().Destroy();
    }
  }
};

// Outlives scene changes, and destroys the objects of the copies that are older than it.
template <typename T>
class RegulatorSingleton : public SingletonBase<T> {
 public:
  double InitializationTime() const { return initialization_time_; }

 protected:
  void InitializeSingleton() override {
    initialization_time_ = this->clock().time();
    this->object().KeepAcrossScenes();
    for (const T* other : this->world().template FindAll<T>()) {
      const bool older = other->InitializationTime() < initialization_time_;
      if (older && other->object().active()) other->object().Destroy();
    }
    if (!this->instance) this->instance = this->self();
  }

 private:
  // One that has not been created yet is older than none.
  double initialization_time_ = std::numeric_limits<double>::infinity();
};

}  // namespace isles::tavrin
