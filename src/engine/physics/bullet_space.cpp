/*
 * Steps the dynamic bodies with Bullet and answers line, sweep and overlap queries about
 * colliders. Twins and bodies share one broadphase, where the group number tells them apart, and
 * the user pointer leads from a Bullet object back to its Collider. Overlap queries gather what is
 * near, try an exact yes or no, and ask Bullet for contact points where that is not enough.
 * Simulate takes a step and then hands its contacts to the tracker. A collider that moved must go
 * through Place before the next query or step, because the step does not refresh the boxes of
 * twins.
 */
#include "engine/physics/bullet_space.hpp"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <span>
#include <vector>

#include "engine/physics/bullet_math.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/contact_tests.hpp"
#include "engine/physics/layer_matrix.hpp"
#include "engine/physics/pair_tracker.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigid_body.hpp"

namespace isles {
namespace {

// Bullet's own filter: twins pair only with bodies.
constexpr int kTwinGroup = 1;
constexpr int kBodyGroup = 2;

// A body at rest hovers about distance 0; this keeps its contact from flickering.
constexpr float kContactDistance = 0.02F;
// Compared with the sideways length of a unit normal, which is the sine of the slope: 0.01 is
// about 0.6 degrees. Below it the ground counts as level, and there is no reliable sideways
// direction to normalize.
constexpr float kLevelSlope = 0.01F;
constexpr int kPooledManifolds = 512;
constexpr std::size_t kExpectedResults = 256;

// The user pointer must have been stored as a Collider*, not as a pointer to a derived class,
// because the cast from void* adjusts nothing. It must also be set before the object can take part
// in a step or query.
Collider& ColliderOf(const btCollisionObject& object) {
  return *static_cast<Collider*>(object.getUserPointer());
}

Collider* AcceptedCollider(const btBroadphaseProxy& proxy, const QueryFilter& filter) {
  // Bodies share the broadphase with the twins. Passing them over here means that a query reports
  // a collider through its twin alone, and not a second time through its body.
  if (proxy.m_collisionFilterGroup != kTwinGroup) return nullptr;
  Collider& collider = ColliderOf(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
  return filter.Accepts(collider) ? &collider : nullptr;
}

// One of Bullet's closest-hit callbacks, seeing only what the filter accepts.
template <typename Callback>
struct Filtered : Callback {
  Filtered(const Vec3& from, const Vec3& to, const QueryFilter& filter)
      : Callback(ToBullet(from), ToBullet(to)), filter(filter) {}

  // This replaces Bullet's own test of groups and masks, so the callback's group and mask fields
  // have no effect.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return AcceptedCollider(*proxy, filter) != nullptr;
  }

  // Bullet gives the distance as a share of the path: a fraction of 0.25 on a path of 8 metres
  // makes 2. The object is passed in because the ray and sweep callbacks keep it in members with
  // different names.
  std::optional<Hit> HitOn(const btCollisionObject* object, float length) const {
    if (!this->hasHit()) return std::nullopt;
    return Hit{&ColliderOf(*object), FromBullet(this->m_hitPointWorld),
               Normalized(FromBullet(this->m_hitNormalWorld)), this->m_closestHitFraction * length};
  }

  // A reference, so the callback must not outlive the query that made it.
  const QueryFilter& filter;
};

struct NearCallback : btBroadphaseAabbCallback {
  NearCallback(const QueryFilter& filter, std::vector<Collider*>& found)
      : filter(filter), found(found) {}

  bool process(const btBroadphaseProxy* proxy) override {
    if (Collider* collider = AcceptedCollider(*proxy, filter)) found.push_back(collider);
    return true;
  }

  const QueryFilter& filter;
  std::vector<Collider*>& found;
};

struct DeepestCallback : btCollisionWorld::ContactResultCallback {
  explicit DeepestCallback(Collider& collider) : collider(collider) {}

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* /*a*/, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    const float depth = -point.getDistance();
    // Bullet's distance is negative in an overlap, so depth is its opposite. Distances of 0.01,
    // -0.02 and -0.05 give depths of -0.01, which is dropped, 0.02, which is kept, and 0.05, which
    // replaces it. Surfaces that just meet, at 0, still count.
    if (depth < (deepest ? deepest->distance : 0.0F)) return 0;
    // Bullet's normal points from its second object to its first, and it may swap the two. Turning
    // it when the collider is not the second makes the result point out of the collider, towards
    // the tested shape.
    const float side = b->getCollisionObject()->getUserPointer() == &collider ? 1.0F : -1.0F;
    deepest = Hit{&collider, FromBullet(point.getPositionWorldOnB()),
                  FromBullet(point.m_normalWorldOnB) * side, depth};
    return 0;
  }

  Collider& collider;
  std::optional<Hit> deepest;
};

// A box, capsule or sphere as Bullet holds it, placed by `placement`; empty for other shapes.
std::optional<Solid> SolidOf(const btCollisionShape& shape, const btTransform& placement) {
  Solid solid{.position = FromBullet(placement.getOrigin()), .rotation = RotationOf(placement)};
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      solid.is_box = true;
      // Bullet keeps a box shrunk by its collision margin; this adds the margin back to give the
      // full size.
      solid.half_edges =
          FromBullet(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
      return solid;
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      solid.radius = capsule.getRadius();
      // Reaches from the centre to the middle of a round cap, without the cap: a capsule 1.8 tall
      // in all with a radius of 0.35 gives 0.55.
      solid.half_length = capsule.getHalfHeight();
      return solid;
    }
    case SPHERE_SHAPE_PROXYTYPE:
      solid.radius = static_cast<const btSphereShape&>(shape).getRadius();
      return solid;
    default:
      return std::nullopt;
  }
}

bool IsMesh(const btCollisionObject& object) {
  // Only Bullet's scaled wrapper counts. A plain triangle mesh has another type, and would be left
  // to the contact test.
  return object.getCollisionShape()->getShapeType() == SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE;
}

// Whether a solid touches any of a mesh's triangles near it, in the mesh's axes.
class MeshTouch : public btTriangleCallback {
 public:
  explicit MeshTouch(const Solid& solid) : solid_(solid) {}

  bool touched() const { return touched_; }

  void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
    // Bullet offers no way to end the walk over the triangles from here, so after the first touch
    // the rest are let through untested.
    if (!touched_) {
      touched_ =
          Touches(solid_, {FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])});
    }
  }

 private:
  Solid solid_;
  bool touched_ = false;
};

std::optional<bool> SolidTouchesMesh(const btCollisionObject& solid,
                                     const btCollisionObject& mesh) {
  // Moving the solid into the mesh's axes once saves moving each triangle into the world. The
  // mesh's scale is not in this transform: the scaled shape applies it to the corners that it
  // hands out.
  const btTransform placement = mesh.getWorldTransform().inverseTimes(solid.getWorldTransform());
  const std::optional<Solid> in_mesh = SolidOf(*solid.getCollisionShape(), placement);
  if (!in_mesh) return std::nullopt;
  btVector3 min;
  btVector3 max;
  // This box, also in the mesh's axes, limits the walk to triangles near the solid.
  solid.getCollisionShape()->getAabb(placement, min, max);
  MeshTouch touch(*in_mesh);
  static_cast<const btConcaveShape*>(mesh.getCollisionShape())
      ->processAllTriangles(&touch, min, max);
  return touch.touched();
}

// Whether two twins touch, worked out exactly for boxes, capsules, spheres and meshes, where
// Bullet's contact test would find every point of contact, at some microseconds a triangle, to say
// the same. Empty for a hull, or two meshes. Bullet rounds a box's edges by its margin; here they
// are sharp.
std::optional<bool> Touches(const btCollisionObject& first, const btCollisionObject& second) {
  // True when exactly one is a mesh. Two meshes go on to SolidOf, which returns empty for both,
  // and so does the whole test.
  if (IsMesh(first) != IsMesh(second)) {
    return IsMesh(first) ? SolidTouchesMesh(second, first) : SolidTouchesMesh(first, second);
  }
  const std::optional<Solid> one = SolidOf(*first.getCollisionShape(), first.getWorldTransform());
  const std::optional<Solid> other =
      SolidOf(*second.getCollisionShape(), second.getWorldTransform());
  if (!one || !other) return std::nullopt;
  return Touches(*one, *other);
}

// Lets bodies meet what is enabled, solid and on a layer that theirs meets.
class Dispatcher : public btCollisionDispatcher {
 public:
  Dispatcher(btCollisionConfiguration& configuration, const LayerMatrix& layer_matrix)
      : btCollisionDispatcher(&configuration), layer_matrix_(layer_matrix) {}

  // Asked for each candidate pair in a step, and again by Simulate before it reports a contact.
  // Queries do not come through here: they go by their QueryFilter, so they can find triggers that
  // bodies pass through.
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    return IsSolid(*a) && IsSolid(*b) &&
           InMask(ColliderOf(*a).object().layer(),
                  layer_matrix_.MetBy(ColliderOf(*b).object().layer()));
  }

  bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override {
    return needsCollision(a, b);
  }

 private:
  static bool IsSolid(const btCollisionObject& object) {
    // A body that is not static passes at once; the conditions below are for twins.
    if (!object.isStaticObject()) return true;
    const Collider& collider = ColliderOf(object);
    // A collider with a dynamic body is represented by that body. If its twin were solid too, the
    // body would collide with its own twin and others would bump into both. A kinematic body
    // leaves the job to the twin.
    const bool has_stand_in = collider.body() != nullptr && !collider.body()->is_kinematic();
    return collider.live() && !collider.is_trigger && !has_stand_in;
  }

  // Held by reference: a change to the matrix counts from the next test, and the matrix must
  // outlive the space.
  const LayerMatrix& layer_matrix_;
};

// A body that keeps its height cannot be pushed up and out of a gentle slope, so it would plough
// straight into one. To such a body, every slope is an upright wall.
class Solver : public btSequentialImpulseConstraintSolver {
 protected:
  void convertContacts(btPersistentManifold** manifolds, int count,
                       const btContactSolverInfo& settings) override {
    for (btPersistentManifold* manifold : std::span(manifolds, static_cast<std::size_t>(count))) {
      // One such body is enough to turn the contact for both sides, as they share a single normal.
      if (!KeepsHeight(manifold->getBody0()) && !KeepsHeight(manifold->getBody1())) continue;
      for (int i = 0; i < manifold->getNumContacts(); ++i) {
        btVector3& normal = manifold->getContactPoint(i).m_normalWorldOnB;
        const Vec3 sideways = Flat(FromBullet(normal));
        // With a normal of (0.6, 0.8, 0) the sideways part is (0.6, 0, 0), which becomes (1, 0,
        // 0). This has to happen before the base class builds its constraints from the normals. It
        // alters the stored contact point, so Simulate reports the turned normal as well.
        if (glm::length(sideways) > kLevelSlope) normal = ToBullet(glm::normalize(sideways));
      }
    }
    btSequentialImpulseConstraintSolver::convertContacts(manifolds, count, settings);
  }

 private:
  static bool KeepsHeight(const btCollisionObject* object) {
    // Gives null for a twin, which is a plain collision object and not a rigid body.
    const btRigidBody* body = btRigidBody::upcast(object);
    return body != nullptr && body->getLinearFactor().y() == 0.0F;
  }
};

// Bullet walks every collision object in each step to find the few that move. Here the colliders'
// twins never move by themselves: they are static and asleep for good, so these walks look only at
// the rigid bodies, in the same order as Bullet's own, and leave the twins' memory untouched.

// The world's rigid bodies that are not static, in the order of its collision objects.
std::span<btRigidBody* const> InOrder(btDiscreteDynamicsWorld& world,
                                      std::vector<btRigidBody*>& bodies) {
  bodies.clear();
  const btAlignedObjectArray<btRigidBody*>& moving = world.getNonStaticRigidBodies();
  for (int i = 0; i < moving.size(); ++i) bodies.push_back(moving[i]);
  std::ranges::sort(bodies, {}, &btCollisionObject::getWorldArrayIndex);
  return bodies;
}

// Bullet's islands of bodies that touch. Static objects are in none, and what Bullet's pass would
// write on each of them is the same every time, so they are given it once, when they are added.
class IslandManager : public btSimulationIslandManager {
 public:
  static void SetUpStatic(btCollisionObject& object) {
    object.setIslandTag(-1);
    object.setCompanionId(-2);
    object.setHitFraction(1.0F);
  }

  void updateActivationState(btCollisionWorld* world, btDispatcher* dispatcher) override {
    int index = 0;
    for (btRigidBody* body : InOrder(static_cast<btDiscreteDynamicsWorld&>(*world), bodies_)) {
      // Only dynamic bodies get a number, with no gaps: dynamic, kinematic, dynamic become 0,
      // none, 1. The numbers are places in the union-find, so it is sized to their count before
      // findUnions joins bodies through them.
      if (!body->isStaticOrKinematicObject()) body->setIslandTag(index++);
      body->setCompanionId(-1);
      body->setHitFraction(1.0F);
    }
    initUnionFind(index);
    findUnions(dispatcher, world);
  }

  void storeIslandActivationState(btCollisionWorld* world) override {
    int index = 0;
    // Must count the same bodies in the same order as updateActivationState did, or a body would
    // be given another one's island.
    for (btRigidBody* body : InOrder(static_cast<btDiscreteDynamicsWorld&>(*world), bodies_)) {
      if (body->isStaticOrKinematicObject()) {
        SetUpStatic(*body);
        continue;
      }
      body->setIslandTag(getUnionFind().find(index));
      // Bullet's next pass, which builds the islands, reads this field as the body's place in the
      // world's object array, no longer as a size.
      getUnionFind().getElement(index).m_sz = body->getWorldArrayIndex();
      body->setCompanionId(-1);
      ++index;
    }
  }

 private:
  std::vector<btRigidBody*> bodies_;
};

class DynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                btConstraintSolver* solver, btCollisionConfiguration* configuration)
      : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {
    // The base constructor has already made a manager in aligned memory. It is destroyed and freed
    // in kind, and the new one is allocated the same way because the base destructor will free it
    // like the old.
    m_islandManager->~btSimulationIslandManager();
    btAlignedFree(m_islandManager);
    m_islandManager = new (btAlignedAlloc(sizeof(IslandManager), 16)) IslandManager();
  }

  void updateAabbs() override {
    if (m_forceUpdateAllAabbs) return btDiscreteDynamicsWorld::updateAabbs();
    // Twins are left out, which is why Place refreshes a twin's box itself.
    for (btRigidBody* body : InOrder(*this, bodies_)) {
      if (body->isActive()) updateSingleAabb(body);
    }
  }

 protected:
  void saveKinematicState(btScalar seconds) override {
    for (btRigidBody* body : InOrder(*this, bodies_)) {
      if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject()) {
        // Works out the body's velocity from how far it was moved since the last step, so that it
        // pushes what it meets instead of merely appearing inside it.
        body->saveKinematicState(seconds);
      }
    }
  }

 private:
  std::vector<btRigidBody*> bodies_;
};

btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo sizes;
  sizes.m_defaultMaxPersistentManifoldPoolSize = kPooledManifolds;
  return sizes;
}

}  // namespace

// The order of the members matters: each is built from those above it, and destruction runs
// backwards, so the world goes before the parts that it points to.
struct BulletSpace::Parts {
  explicit Parts(const LayerMatrix& layer_matrix) : dispatcher(configuration, layer_matrix) {}

  btDefaultCollisionConfiguration configuration{PoolSizes()};
  Dispatcher dispatcher;
  btDbvtBroadphase broadphase;
  Solver solver;
  DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

BulletSpace::BulletSpace(const LayerMatrix& layer_matrix)
    : parts_(std::make_unique<Parts>(layer_matrix)) {
  parts_->world.setGravity(ToBullet(Physics::kGravity));
  // Bullet refreshes every box by default, which would bypass the shorter walk in updateAabbs.
  parts_->world.setForceUpdateAllAabbs(false);
  near_.reserve(kExpectedResults);
  overlaps_.reserve(kExpectedResults);
}

// Defined here because unique_ptr needs the complete Parts to delete it.
BulletSpace::~BulletSpace() = default;

void BulletSpace::Add(Collider& collider) {
  // The shape and placement come first, since joining the world computes the twin's box from them.
  collider.proxy_->Set(collider.WorldShape());
  btCollisionObject& twin = collider.proxy_->object();
  twin.setUserPointer(&collider);
  twin.setActivationState(ISLAND_SLEEPING);
  IslandManager::SetUpStatic(twin);
  // Twins carry a mask of bodies alone, so the broadphase keeps no pairs of two twins, however
  // many overlap.
  parts_->world.addCollisionObject(&twin, kTwinGroup, kBodyGroup);
}

void BulletSpace::Remove(Collider& collider) {
  parts_->world.removeCollisionObject(&collider.proxy_->object());
}

bool BulletSpace::Place(Collider& collider) {
  const bool reshaped = collider.proxy_->Set(collider.WorldShape());
  btCollisionObject& twin = collider.proxy_->object();
  twin.setFriction(collider.friction());
  if (reshaped) {
    // The pairs hold collision algorithms and contact points made for the old shape. Dropping them
    // makes Bullet build new ones for the new shape.
    parts_->world.getPairCache()->cleanProxyFromPairs(twin.getBroadphaseHandle(),
                                                      &parts_->dispatcher);
  }
  parts_->world.updateSingleAabb(&twin);
  return reshaped;
}

void BulletSpace::Add(btRigidBody& body) {
  parts_->world.addRigidBody(&body, kBodyGroup, kBodyGroup | kTwinGroup);
}

void BulletSpace::Remove(btRigidBody& body) { parts_->world.removeRigidBody(&body); }

void BulletSpace::Simulate(float seconds, PairTracker& contacts) {
  // With no substeps Bullet advances by exactly `seconds`. In its default mode, 0.02 would run one
  // step of 1/60 and carry the remaining 0.0033 over to a later call.
  parts_->world.stepSimulation(seconds, /*maxSubSteps=*/0);
  Dispatcher& dispatcher = parts_->dispatcher;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    // A manifold can outlast the conditions that made it, as when a collider is disabled while
    // bodies still overlap it, so the pair is tested again before its points count.
    if (!dispatcher.needsCollision(manifold.getBody0(), manifold.getBody1())) continue;
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      // Positive distances are gaps: a point 0.015 away is reported and one 0.03 away is not. Each
      // point is reported by itself, so one pair can be found several times in a step.
      if (point.getDistance() > kContactDistance) continue;
      contacts.Found(ColliderOf(*manifold.getBody0()),
                     {&ColliderOf(*manifold.getBody1()), FromBullet(point.getPositionWorldOnB()),
                      FromBullet(point.m_normalWorldOnB)});
    }
  }
}

std::optional<Hit> BulletSpace::CastLine(const Vec3& from, const Vec3& to,
                                         const QueryFilter& filter) {
  Filtered<btCollisionWorld::ClosestRayResultCallback> closest(from, to, filter);
  parts_->world.rayTest(ToBullet(from), ToBullet(to), closest);
  return closest.HitOn(closest.m_collisionObject, glm::distance(from, to));
}

std::optional<Hit> BulletSpace::Sweep(const Shape& shape, const Vec3& motion,
                                      const QueryFilter& filter) {
  probe_.Set(shape);
  const Vec3 end = shape.position + motion;
  Filtered<btCollisionWorld::ClosestConvexResultCallback> closest(shape.position, end, filter);
  // The cast requires a convex shape, so a mesh cannot be swept. Both ends have the same rotation:
  // the shape slides without turning.
  parts_->world.convexSweepTest(static_cast<btConvexShape*>(probe_.object().getCollisionShape()),
                                probe_.object().getWorldTransform(), ToBullet(end, shape.rotation),
                                closest);
  return closest.HitOn(closest.m_hitCollisionObject, glm::length(motion));
}

// Compares bounding boxes only, so what it returns need not touch. The tree's own order depends on
// how it was built up; sorting by id makes results repeatable. Overlaps and OverlapsAny use the
// same list, so nothing that they call while walking it may call Near.
std::span<Collider* const> BulletSpace::Near(const Bounds& bounds, const QueryFilter& filter) {
  near_.clear();
  NearCallback callback(filter, near_);
  parts_->broadphase.aabbTest(ToBullet(bounds.min), ToBullet(bounds.max), callback);
  std::ranges::sort(near_, {}, &Collider::id);
  return near_;
}

std::span<const Hit> BulletSpace::Overlaps(const Shape& shape, const QueryFilter& filter) {
  probe_.Set(shape);
  overlaps_.clear();
  for (Collider* collider : Near(shape.WorldBounds(), filter)) {
    // Most of what is near touches nothing, which is quicker to know than how deep a touch goes.
    const std::optional<bool> touch = Touches(probe_.object(), collider->proxy_->object());
    // Only a definite no is skipped. An empty answer, as for a hull, goes on to the contact test,
    // which a touch needs anyway for its point, normal and depth.
    if (touch.has_value() && !*touch) continue;
    if (const std::optional<Hit> hit = DeepestContact(probe_, *collider)) overlaps_.push_back(*hit);
  }
  return overlaps_;
}

bool BulletSpace::OverlapsAny(const Shape& shape, const QueryFilter& filter) {
  probe_.Set(shape);
  return std::ranges::any_of(Near(shape.WorldBounds(), filter),
                             [this](Collider* collider) { return Touch(probe_, *collider); });
}

// Applies no filter, so layers, triggers and disabled colliders are the caller's concern. Both
// twins are tested as they were last placed.
bool BulletSpace::Overlap(const Collider& first, Collider& second) {
  return Touch(*first.proxy_, second);
}

bool BulletSpace::Touch(const ShapeProxy& shape, Collider& collider) {
  if (const std::optional<bool> touch = Touches(shape.object(), collider.proxy_->object())) {
    return *touch;
  }
  // Reached for hulls and for two meshes, where any contact point of depth 0 or more means a
  // touch.
  return DeepestContact(shape, collider).has_value();
}

std::optional<Hit> BulletSpace::DeepestContact(const ShapeProxy& shape, Collider& collider) {
  DeepestCallback callback(collider);
  // Tests this one pair directly, without the broadphase, so the probe need not be in the world.
  // With no point of contact the result stays empty.
  parts_->world.contactPairTest(&shape.object(), &collider.proxy_->object(), callback);
  return callback.deepest;
}

}  // namespace isles
