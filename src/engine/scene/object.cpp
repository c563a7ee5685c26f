/*
 * Keeps a tree of named nodes linked in both directions: a node points to its parent and belongs
 * in one sibling list, the parent's children or the world's roots. Changes to activity spread down
 * the tree, with the flags settled first and the component hooks run afterwards as one batch.
 * Moving a node relinks it, then brings its placement and activity into line with the new parent.
 */
#include "engine/scene/object.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/component.hpp"
#include "engine/scene/hook_runner.hpp"
#include "engine/scene/origin.hpp"
#include "engine/scene/routine_scheduler.hpp"
#include "engine/scene/world.hpp"

namespace isles {

Object::Object(World& world, std::string object_name)
    : name(std::move(object_name)), world_(world) {}

Object::~Object() = default;

std::string Object::Path() const {
  return parent_ != nullptr ? parent_->Path() + "/" + name : name;
}

void Object::SetLayerWithChildren(Layer layer) {
  layer_ = layer;
  for (Object* child : children_) child->SetLayerWithChildren(layer);
}

void Object::SetActive(bool active) {
  active_self_ = active;
  RefreshActive();
}

void Object::RefreshActive() {
  HookRunner& hooks = world_.hooks();
  const std::size_t batch = hooks.BeginBatch();
  SpreadActive();
  hooks.EndBatch(batch);
}

// Every flag below is right before any hook runs.
void Object::SpreadActive() {
  const bool active = active_self_ && !destroyed_ && (parent_ == nullptr || parent_->active_);
  // Children depend on this object only through `active_`, so when that stays the same the whole
  // subtree is already right. Switching on a child of an inactive parent ends here: its own switch
  // is stored, but nothing joins the batch.
  if (active == active_) return;
  active_ = active;
  for (const auto& component : components_) world_.hooks().AddToBatch(*component);
  for (Object* child : children_) child->SpreadActive();
}

void Object::Destroy() { world_.doomed_objects_.emplace_back(this); }

void Object::KeepAcrossScenes() { root().kept_across_scenes_ = true; }

Object& Object::root() { return parent_ != nullptr ? parent_->root() : *this; }

Object& Object::AddChild(std::string child_name) {
  Object& child = world_.NewObject(std::move(child_name));
  child.parent_ = this;
  child.layer_ = layer_;
  child.active_ = active_;
  children_.push_back(&child);
  return child;
}

std::vector<Object*>& Object::siblings() const {
  return parent_ != nullptr ? parent_->children_ : world_.roots_;
}

void Object::SetParent(Object* parent, Keep keep) {
  if (parent == parent_) return;
  if (parent != nullptr && parent->IsWithin(*this)) Panic(Path() + " cannot be its own ancestor");
  // Read while the old parent still applies, since the world placement is worked out through
  // `parent_`.
  const Vec3 position = transform_.position();
  const Quat rotation = transform_.rotation();
  const Vec3 scale = transform_.scale();

  // `siblings()` follows `parent_`, so the object must leave the old list before `parent_` changes
  // and join the new one after.
  std::erase(siblings(), this);
  parent_ = parent;
  siblings().push_back(this);
  ++world_.hierarchy_revision_;

  transform_.MarkStale();
  if (keep == Keep::kWorldPlacement) transform_.SetWorld(position, rotation, scale);
  RefreshActive();
}

int Object::sibling_index() const {
  const std::vector<Object*>& list = siblings();
  return static_cast<int>(std::ranges::find(list, this) - list.begin());
}

void Object::SetSiblingIndex(int index) {
  std::vector<Object*>& list = siblings();
  std::erase(list, this);
  // The index counts places after the removal: in A, B, C, moving A to 1 gives B, A, C, and an
  // index of 9 is held to 2, the end.
  list.insert(list.begin() + std::clamp(index, 0, static_cast<int>(list.size())), this);
  ++world_.hierarchy_revision_;
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ != nullptr && parent_->IsWithin(ancestor));
}

Object* Object::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  // Only the first child of that name is followed, even if a later namesake holds the rest of the
  // path.
  const auto child = std::ranges::find(children_, path.substr(0, slash), &Object::name);
  if (child == children_.end()) return nullptr;
  return slash == std::string_view::npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

Object* Object::FindDescendant(std::string_view descendant_name) const {
  // Depth first: a match deep under the first child wins over a direct second child.
  for (Object* child : children_) {
    if (child->name == descendant_name) return child;
    if (Object* found = child->FindDescendant(descendant_name)) return found;
  }
  return nullptr;
}

Object& Object::Descendant(std::string_view descendant_name) const {
  Object* found = FindDescendant(descendant_name);
  if (found == nullptr) {
    throw LoadError(fmt::format("{} has no \"{}\"", Origin::Describe(*this), descendant_name));
  }
  return *found;
}

void Object::Attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  Component& added = *components_.emplace_back(std::move(component));
  world_.hooks().Adopt(added);
}

}  // namespace isles
