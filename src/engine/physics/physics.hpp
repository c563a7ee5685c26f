#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/layer_matrix.hpp"
#include "engine/physics/listeners.hpp"
#include "engine/physics/pair_tracker.hpp"
#include "engine/physics/query_filter.hpp"
#include "engine/physics/shape.hpp"

namespace isles {

class BulletSpace;
class RigidBody;
class World;

// The system behind colliders and rigid bodies. Queries see transforms as they are now, answer in
// a repeatable order and allocate nothing. A cast with no direction or no length hits nothing.
class Physics {
 public:
  static constexpr Vec3 kGravity{0.0F, -9.81F, 0.0F};

  explicit Physics(World& world);
  ~Physics();

  LayerMatrix& layer_matrix() { return layer_matrix_; }

  // The nearest hit. A ray passes out of a collider that it starts in. The distance may be
  // infinite.
  std::optional<Hit> Raycast(const Ray& ray, float max_distance, const QueryFilter& filter = {});
  std::optional<Hit> Linecast(const Vec3& from, const Vec3& to, const QueryFilter& filter = {});
  // What the sphere starts in is hit, at distance 0, only if it heads further into it.
  std::optional<Hit> SphereCast(const Ray& ray, float radius, float max_distance,
                                const QueryFilter& filter = {});
  // The same for any shape but a mesh.
  std::optional<Hit> Sweep(const Shape& shape, const Vec3& motion, const QueryFilter& filter = {});

  bool CheckSphere(const Vec3& center, float radius, const QueryFilter& filter = {});
  // Good until the next call.
  std::span<Collider* const> OverlapSphere(const Vec3& center, float radius,
                                           const QueryFilter& filter = {});
  // Moving `shape` by the hit's distance along its normal frees it of that collider.
  std::optional<Hit> DeepestOverlap(const Shape& shape, const QueryFilter& filter = {});

 private:
  friend class CharacterMover;
  friend class Collider;
  friend class RigidBody;

  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void NoteMoved(Collider& collider);
  void Forget(Collider& collider);

  // The space with every collider where its transform now is.
  BulletSpace& Current();
  void Step(float seconds);
  void FindTriggerOverlaps();

  LayerMatrix layer_matrix_;
  std::unique_ptr<BulletSpace> space_;
  int last_id_ = 0;
  std::vector<RigidBody*> dynamic_bodies_;
  // Moved since the last query, and since the last step.
  std::vector<Collider*> to_place_;
  std::vector<Collider*> to_test_;
  std::vector<Collider*> overlapping_;
  PairTracker overlaps_;
  PairTracker contacts_;
};

}  // namespace isles
