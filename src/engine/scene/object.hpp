#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/error.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/layer.hpp"
#include "engine/scene/transform.hpp"

namespace isles {

class Component;
class World;

// What an object keeps when it moves to another parent.
enum class Keep { kWorldPlacement, kLocalPlacement };

// A node of the scene: a name, a place, children and components. The world owns it.
class Object final : public Referable {
 public:
  ~Object();

  World& world() const { return world_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  // The names from its root down to it, joined by "/".
  std::string Path() const;

  std::string name;
  std::string tag;
  Layer layer() const { return layer_; }
  void SetLayer(Layer layer) { layer_ = layer; }
  void SetLayerWithChildren(Layer layer);

  // Switched on, like all its ancestors.
  bool active() const { return active_; }
  bool active_self() const { return active_self_; }
  // Runs the hooks at once. Deactivation ends the routines of this object and those below it.
  void SetActive(bool active);

  // With its children, at the end of the frame.
  void Destroy();
  // Lets its root outlive scene changes.
  void KeepAcrossScenes();

  Object* parent() const { return parent_; }
  Object& root();
  // Copy this before a loop that adds, moves or reorders children.
  std::span<Object* const> children() const { return children_; }
  // A new last child at this object's place, on its layer.
  Object& AddChild(std::string child_name);
  // Makes it the last child of `parent`, or a root.
  void SetParent(Object* parent, Keep keep = Keep::kWorldPlacement);
  int sibling_index() const;
  // Held to the range that there is.
  void SetSiblingIndex(int index);
  // True for `ancestor` itself too.
  bool IsWithin(const Object& ancestor) const;
  // By "child/grandchild".
  Object* FindChild(std::string_view path) const;
  // The first at any depth.
  Object* FindDescendant(std::string_view descendant_name) const;
  // The same for one that the content must have: a `LoadError` when it is missing.
  Object& Descendant(std::string_view descendant_name) const;

  // Inside `World::Build` its hooks wait for the end of the build; outside they run at once.
  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  // In all of these T is a component class or an interface that components inherit.
  template <typename T>
  T* Find() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  // For a component that the wiring guarantees.
  template <typename T>
  T& Get() const {
    T* found = Find<T>();
    if (found == nullptr) Panic(Path() + " lacks a component");
    return *found;
  }

  // On this object or the nearest ancestor.
  template <typename T>
  T* FindInParents() const {
    T* found = Find<T>();
    return found != nullptr || parent_ == nullptr ? found : parent_->FindInParents<T>();
  }

  // On this object or below it, inactive ones too.
  template <typename T>
  T* FindInChildren() const {
    T* found = Find<T>();
    for (std::size_t i = 0; found == nullptr && i < children_.size(); ++i) {
      found = children_[i]->FindInChildren<T>();
    }
    return found;
  }

  // `visit` may add components and objects.
  template <typename T, typename Visit>
  void ForEach(Visit&& visit) const {
    // By index, and only those that were there to begin with: `visit` may add to the list.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
      if (auto* found = dynamic_cast<T*>(components_[i].get())) visit(*found);
    }
  }

  // This object first, then those below it, inactive ones too.
  template <typename T, typename Visit>
  void ForEachInChildren(Visit&& visit) const {
    ForEach<T>(visit);
    // NOLINTNEXTLINE(modernize-loop-convert): `visit` may add children.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInChildren<T>(visit);
  }

 private:
  friend class Component;
  friend class HookRunner;
  friend class World;

  Object(World& world, std::string object_name);

  void Attach(std::unique_ptr<Component> component);
  std::vector<Object*>& siblings() const;
  void RefreshActive();
  void SpreadActive();

  World& world_;
  Object* parent_ = nullptr;
  // Beside the transform, which marks them when it moves.
  std::vector<Object*> children_;
  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
  Layer layer_ = kDefaultLayer;
  bool active_self_ = true;
  bool active_ = true;
  bool kept_across_scenes_ = false;
  bool ran_routines_ = false;
  bool destroyed_ = false;
};

}  // namespace isles
