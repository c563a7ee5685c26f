/*
 * Keeps one Bullet collision object matching a `Shape`. `Set` moves the object every time, but
 * calls `Reshape` only when the form differs from the last one. The Bullet shape is built inside a
 * variant, in storage that is used again, and the object points into it.
 */
#include "engine/physics/shape_proxy.hpp"

#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <optional>
#include <variant>

#include "engine/physics/bullet_math.hpp"
#include "engine/physics/collision_mesh.hpp"

namespace isles {
namespace {

// Bullet cannot cope with a shape that a tween has shrunk to nothing.
constexpr float kMinSize = 0.002F;
// By how much edges are rounded.
constexpr float kMargin = 0.01F;

}  // namespace

struct ShapeProxy::Parts {
  // Empty until the first `Set`, which therefore always builds a shape.
  std::optional<Shape::Form> form;
  std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShape,
               btScaledBvhTriangleMeshShape, btConvexPointCloudShape>
      shape;
  btCollisionObject object;
};

ShapeProxy::ShapeProxy() : parts_(std::make_unique<Parts>()) {}

ShapeProxy::~ShapeProxy() = default;

btCollisionObject& ShapeProxy::object() const { return parts_->object; }

bool ShapeProxy::Set(const Shape& shape) {
  parts_->object.setWorldTransform(ToBullet(shape.position, shape.rotation));
  if (parts_->form == shape.form) return false;
  parts_->form = shape.form;
  Reshape(shape.form);
  return true;
}

void ShapeProxy::Reshape(const Shape::Form& form) {
  // Signs are dropped, so a mirrored scale acts like the plain one, and a zero edge becomes 0.002.
  const btVector3 size = ToBullet(glm::max(glm::abs(form.size), kMinSize));
  const float radius = std::max(form.radius, kMinSize);
  auto& storage = parts_->shape;
  btCollisionShape* made = nullptr;
  switch (form.kind) {
    case Shape::Kind::kBox:
      made = &storage.emplace<btBoxShape>(size * 0.5F);
      // Bullet may already have given a tiny box a thinner margin, which is kept.
      made->setMargin(std::min(made->getMargin(), kMargin));
      break;
    case Shape::Kind::kCapsule:
      if (form.length > 0.0F) {
        made = &storage.emplace<btCapsuleShape>(radius, form.length);
      } else {
        made = &storage.emplace<btSphereShape>(radius);
      }
      break;
    case Shape::Kind::kMesh:
      // The unscaled surface is borrowed from the mesh, which must outlive this shape.
      made = &storage.emplace<btScaledBvhTriangleMeshShape>(&form.mesh->Surface(), size);
      break;
    case Shape::Kind::kHull: {
      btConvexHullShape& hull = form.mesh->Hull();
      // The points are borrowed from the mesh's hull too, and scaled by `size` as they are used.
      auto& cloud = storage.emplace<btConvexPointCloudShape>(hull.getUnscaledPoints(),
                                                             hull.getNumPoints(), size);
      cloud.setMargin(kMargin);
      // The cached box includes the margin, so it is worked out again after the margin changes.
      cloud.recalcLocalAabb();
      made = &cloud;
      break;
    }
  }
  // Emplacing destroyed the shape the object pointed at, so the pointer is renewed even when the
  // kind is the same.
  parts_->object.setCollisionShape(made);
}

}  // namespace isles
