/*
 * Stores a placement relative to the parent and derives the world matrix, rotation and scale from
 * it on demand. A change marks the object and those below it stale and tells the watchers;
 * `Refresh` later combines the local values with the parent's. World setters convert their input
 * into the parent's space and go through the local ones, so they pass the checks in `SetLocal`.
 */
#include "engine/scene/transform.hpp"

#include <cmath>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/scene/object.hpp"

namespace isles {
namespace {

Vec3 DivideOrZero(const Vec3& v, const Vec3& by) {
  // An axis scaled to zero cannot be undone, so it gives 0 rather than an infinity that `SetLocal`
  // would refuse.
  const auto divide = [](float a, float b) { return std::abs(b) > 1e-12F ? a / b : 0.0F; };
  return {divide(v.x, by.x), divide(v.y, by.y), divide(v.z, by.z)};
}

}  // namespace

void Transform::SetLocalPosition(const Vec3& position) {
  SetLocal(position, local_rotation_, local_scale_);
}

void Transform::SetLocalRotation(const Quat& rotation) {
  SetLocal(local_position_, rotation, local_scale_);
}

void Transform::SetLocalScale(const Vec3& scale) {
  SetLocal(local_position_, local_rotation_, scale);
}

void Transform::SetLocal(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  if (position == local_position_ && rotation == local_rotation_ && scale == local_scale_) return;
  // A NaN or infinity in either vector survives the sum, so one test covers both; a bad value
  // leaves the old placement whole.
  if (!IsFinite(position + scale) || !std::isfinite(glm::dot(rotation, rotation))) {
    log::Error("{} was given a placement that is not finite", object_.Path());
    return;
  }
  local_position_ = position;
  local_rotation_ = rotation;
  local_scale_ = scale;
  MarkStale();
}

void Transform::SetPosition(const Vec3& position) {
  const Transform* above = parent();
  SetLocalPosition(above != nullptr ? above->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
  const Transform* above = parent();
  SetLocalRotation(
      glm::normalize(above != nullptr ? glm::conjugate(above->rotation()) * rotation : rotation));
}

void Transform::SetWorld(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  const Transform* above = parent();
  SetPosition(position);
  SetRotation(rotation);
  SetLocalScale(above != nullptr ? DivideOrZero(scale, above->scale()) : scale);
}

void Transform::Rotate(const Vec3& degrees) {
  SetLocalRotation(glm::normalize(local_rotation_ * FromEuler(degrees)));
}

void Transform::LookAt(const Vec3& target) {
  const Vec3 direction = Normalized(target - position());
  if (direction != Vec3(0.0F)) SetRotation(LookRotation(direction));
}

Vec3 Transform::InverseTransformPoint(const Vec3& point) const {
  const Transform* above = parent();
  const Vec3 beside = above != nullptr ? above->InverseTransformPoint(point) : point;
  // Undoes move, turn and scale in that order, after the parents' own: with position 1, scale 2
  // and no rotation, 5 on an axis becomes (5 - 1) / 2 = 2.
  return DivideOrZero(glm::conjugate(local_rotation_) * (beside - local_position_), local_scale_);
}

Vec3 Transform::InverseTransformDirection(const Vec3& direction) const {
  return glm::conjugate(rotation()) * direction;
}

void Transform::Watch(TransformWatcher& watcher) {
  // The link lives in the watcher, so a watcher can be on one list only, and only once.
  watcher.next_watcher_ = std::exchange(first_watcher_, &watcher);
}

void Transform::Unwatch(TransformWatcher& watcher) {
  TransformWatcher** link = &first_watcher_;
  while (*link != nullptr && *link != &watcher) link = &(*link)->next_watcher_;
  if (*link != nullptr) *link = watcher.next_watcher_;
}

void Transform::Refresh() const {
  matrix_ = Compose(local_position_, local_rotation_, local_scale_);
  rotation_ = local_rotation_;
  scale_ = local_scale_;
  if (const Transform* above = parent()) {
    // `matrix()` comes first because the two lines after it read the parent's cached fields
    // directly and need them up to date.
    matrix_ = above->matrix() * matrix_;
    rotation_ = above->rotation_ * rotation_;
    scale_ *= above->scale_;
  }
  ++revision_;
  stale_ = false;
}

void Transform::MarkStale() {
  // Refreshing a child refreshes its parents, so below a stale object everything is stale already
  // and the walk can stop. Watchers therefore hear of the first move after a refresh, not of each
  // one.
  if (stale_) return;
  stale_ = true;
  for (TransformWatcher* each = first_watcher_; each != nullptr; each = each->next_watcher_) {
    each->OnMoved();
  }
  for (Object* child : object_.children()) child->transform().MarkStale();
}

const Transform* Transform::parent() const {
  return object_.parent() != nullptr ? &object_.parent()->transform() : nullptr;
}

}  // namespace isles
