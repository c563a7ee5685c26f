#pragma once

#include <memory>
#include <utility>

#include "engine/physics/listeners.hpp"
#include "engine/physics/shape.hpp"
#include "engine/scene/component.hpp"

namespace isles {

class Physics;
class RigidBody;
class ShapeProxy;

// A shape that follows its object's transform, scale included, and is on its object's layer. It
// costs nothing while it stands still. Switch it with `SetEnabled`.
class Collider : public Component, private TransformWatcher {
 public:
  ~Collider() override;

  // A trigger blocks nothing and reports overlaps. Set before the collider is enabled.
  bool is_trigger = false;

  const Vec3& center() const { return center_; }
  void SetCenter(const Vec3& center) { Change(center_, center); }
  // Against rigid bodies.
  float friction() const { return friction_; }
  void SetFriction(float friction) { Change(friction_, friction); }

  // As it stands now.
  virtual Shape WorldShape() const = 0;
  Bounds bounds() const { return WorldShape().WorldBounds(); }
  Vec3 ClosestPointOnBounds(const Vec3& point) const { return bounds().ClosestPoint(point); }

  // Unique in its world once it has been enabled; results are listed in this order.
  int id() const { return id_; }
  // The rigid body that a solid collider is a part of: the nearest one at or above its object.
  RigidBody* body() const { return body_; }

 protected:
  explicit Collider(const Vec3& center);

  // `form` about the collider's centre.
  Shape Placed(const Shape::Form& form) const;
  Physics& physics() const { return *physics_; }

  template <typename T>
  void Change(T& field, const T& value) {
    if (std::exchange(field, value) != value) OnMoved();
  }

 private:
  friend class BulletSpace;
  friend class Physics;
  friend class RigidBody;

  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;
  void OnMoved() final;

  Vec3 center_;
  float friction_ = 0.6F;
  int id_ = 0;
  Physics* physics_ = nullptr;
  RigidBody* body_ = nullptr;
  std::unique_ptr<ShapeProxy> proxy_;
  bool awaits_placing_ = false;
  bool awaits_trigger_test_ = false;
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(const Vec3& size = Vec3(1.0F), const Vec3& center = Vec3(0.0F))
      : Collider(center), size_(size) {}

  const Vec3& size() const { return size_; }
  void SetSize(const Vec3& size) { Change(size_, size); }
  Shape WorldShape() const override;

 private:
  Vec3 size_;
};

// Takes the largest of its object's three scales.
class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5F, const Vec3& center = Vec3(0.0F))
      : Collider(center), radius_(radius) {}

  float radius() const { return radius_; }
  void SetRadius(float radius) { Change(radius_, radius); }
  Shape WorldShape() const override;

 private:
  float radius_;
};

enum class Axis { kX, kY, kZ };

// Its height is from tip to tip, and never less than a sphere's.
class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(float radius = 0.5F, float height = 2.0F,
                           const Vec3& center = Vec3(0.0F))
      : Collider(center), radius_(radius), height_(height) {}

  float radius() const { return radius_; }
  float height() const { return height_; }
  Axis axis() const { return axis_; }
  void SetRadius(float radius) { Change(radius_, radius); }
  void SetHeight(float height) { Change(height_, height); }
  void SetAxis(Axis axis) { Change(axis_, axis); }
  Shape WorldShape() const override;

 private:
  float radius_;
  float height_;
  Axis axis_ = Axis::kY;
};

// A surface with no inside, which cannot be part of a moving rigid body; or, when `convex`, the
// solid hull around the mesh, which can.
class MeshCollider final : public Collider {
 public:
  explicit MeshCollider(std::shared_ptr<const CollisionMesh> mesh, bool convex = false)
      : Collider(Vec3(0.0F)), mesh_(std::move(mesh)), convex_(convex) {}

  Shape WorldShape() const override;

 private:
  std::shared_ptr<const CollisionMesh> mesh_;
  bool convex_;
};

}  // namespace isles
