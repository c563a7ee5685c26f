/*
 * Ties a collider to its object's transform and to the physics system, and works out its shape in
 * world space. A change of transform or field only queues the collider through OnMoved; WorldShape
 * reads the transform afresh at each call. Registration lasts from the first enabling until
 * destruction, while the body link and the transform watch end at each disabling.
 */
#include "engine/physics/collider.hpp"

#include <algorithm>

#include "engine/physics/physics.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/physics/shape_proxy.hpp"
#include "engine/scene/world.hpp"

namespace isles {

Collider::Collider(const Vec3& center) : center_(center) {}

Collider::~Collider() = default;

Shape Collider::Placed(const Shape::Form& form) const {
  return {form, transform().TransformPoint(center_), transform().rotation()};
}

void Collider::OnEnable() {
  // Done once, so the id and proxy outlast being disabled and enabled again.
  if (physics_ == nullptr) {
    physics_ = &world().Get<Physics>();
    proxy_ = std::make_unique<ShapeProxy>();
    physics_->Register(*this);
  }
  body_ = is_trigger ? nullptr : object().FindInParents<RigidBody>();
  if (body_ != nullptr) body_->Attach(*this);
  transform().Watch(*this);
  physics_->NoteMoved(*this);
}

void Collider::OnDisable() {
  transform().Unwatch(*this);
  if (body_ != nullptr) std::exchange(body_, nullptr)->Detach(*this);
  physics_->Forget(*this);
}

void Collider::OnDestroy() {
  if (physics_ != nullptr) physics_->Unregister(*this);
}

void Collider::OnMoved() {
  if (live()) physics_->NoteMoved(*this);
}

Shape BoxCollider::WorldShape() const {
  return Placed({.kind = Shape::Kind::kBox, .size = glm::abs(size_ * transform().scale())});
}

Shape SphereCollider::WorldShape() const {
  const Vec3 scale = glm::abs(transform().scale());
  return Placed({.radius = radius_ * std::max({scale.x, scale.y, scale.z})});
}

Shape CapsuleCollider::WorldShape() const {
  const Vec3 scale = glm::abs(transform().scale());
  const int along = static_cast<int>(axis_);
  // Radius 0.5, height 2 and scale (1, 2, 3) along y give radius 1.5 and length 4 - 3 = 1. A
  // height below two radii gives length 0, a ball.
  const float radius = radius_ * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  const float length = std::max(height_ * scale[along] - 2.0F * radius, 0.0F);
  Shape shape = Placed({.radius = radius, .length = length});
  // The form lies along y, so it is turned in its own axes before the object's rotation applies.
  if (axis_ != Axis::kY) shape.rotation *= AngleAxis(90.0F, axis_ == Axis::kX ? kForward : kRight);
  return shape;
}

Shape MeshCollider::WorldShape() const {
  return Placed({.kind = convex_ ? Shape::Kind::kHull : Shape::Kind::kMesh,
                 .size = transform().scale(),
                 .mesh = mesh_.get()});
}

}  // namespace isles
