#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/listeners.hpp"
#include "engine/physics/query_filter.hpp"
#include "engine/physics/shape_proxy.hpp"

class btRigidBody;

namespace isles {

class LayerMatrix;
class PairTracker;

// Bullet's world. It holds a motionless twin of every collider, which queries see and bodies bump
// into, and the dynamic bodies. A disabled collider stays in it and is passed over, so that
// switching a hitbox allocates nothing.
class BulletSpace {
 public:
  explicit BulletSpace(const LayerMatrix& layer_matrix);
  ~BulletSpace();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  // Brings its twin up to date; true when the form changed.
  bool Place(Collider& collider);

  // The body's user pointer is the collider that stands for it in contacts.
  void Add(btRigidBody& body);
  void Remove(btRigidBody& body);
  void Simulate(float seconds, PairTracker& contacts);

  std::optional<Hit> CastLine(const Vec3& from, const Vec3& to, const QueryFilter& filter);
  std::optional<Hit> Sweep(const Shape& shape, const Vec3& motion, const QueryFilter& filter);
  // Lists are in order of id, and good until the next query.
  std::span<Collider* const> Near(const Bounds& bounds, const QueryFilter& filter);
  std::span<const Hit> Overlaps(const Shape& shape, const QueryFilter& filter);
  // Whether `Overlaps` would find anything: it stops at the first.
  bool OverlapsAny(const Shape& shape, const QueryFilter& filter);
  bool Overlap(const Collider& first, Collider& second);

 private:
  struct Parts;

  std::optional<Hit> DeepestContact(const ShapeProxy& shape, Collider& collider);
  bool Touch(const ShapeProxy& shape, Collider& collider);

  std::unique_ptr<Parts> parts_;
  ShapeProxy probe_;
  std::vector<Collider*> near_;
  std::vector<Hit> overlaps_;
};

}  // namespace isles
