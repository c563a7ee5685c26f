/*
 * Carries an object's pose into a Bullet body before a step and back out after it. `BeforeStep`
 * writes pose and velocity to the body, `AfterStep` reads them back into `latest_`, and `Show`
 * blends `previous_` and `latest_` into the transform. `shown_` remembers what was written, so
 * that a move from elsewhere can be told apart from the glide. Collider changes just set
 * `reshaped_`, and the next `BeforeStep` rebuilds the compound shape.
 */
#include "engine/physics/rigid_body.hpp"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet_math.hpp"
#include "engine/physics/bullet_space.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"

namespace isles {

// The body points at the shape, so the shape is declared first and outlives it. With no motion
// state, poses are copied by hand.
struct RigidBody::Parts {
  btCompoundShape shape{/*enableDynamicAabbTree=*/false};
  btRigidBody body{1.0F, nullptr, &shape};
};

RigidBody::RigidBody() : parts_(std::make_unique<Parts>()) {
  parts_->body.setActivationState(DISABLE_DEACTIVATION);
}

RigidBody::~RigidBody() {
  for (Collider* collider : colliders_) collider->body_ = nullptr;
}

void RigidBody::SetKinematic(bool kinematic) {
  // The flag is stored even while not live, and `OnEnable` goes by it later.
  if (std::exchange(kinematic_, kinematic) == kinematic || !live()) return;
  if (kinematic) {
    StopSimulating();
  } else {
    StartSimulating();
  }
}

void RigidBody::SetVelocity(const Vec3& velocity) {
  // This also drops an `AddForce` whose division by a zero mass gave infinity or NaN.
  if (!kinematic_ && IsFinite(velocity)) velocity_ = velocity;
}

void RigidBody::OnEnable() {
  physics_ = &world().Get<Physics>();
  if (!kinematic_) StartSimulating();
}

void RigidBody::OnDisable() { StopSimulating(); }

void RigidBody::Attach(Collider& collider) {
  colliders_.push_back(&collider);
  reshaped_ = true;
}

void RigidBody::Detach(Collider& collider) {
  std::erase(colliders_, &collider);
  // The compound still points at the collider's Bullet shape, so the body must leave the space
  // before another step.
  LeaveSpace();
}

void RigidBody::StartSimulating() {
  // Equal poses keep the first `Show` from gliding in from an old place.
  previous_ = latest_ = shown_ = {transform().position(), transform().rotation()};
  physics_->dynamic_bodies_.push_back(this);
}

void RigidBody::StopSimulating() {
  LeaveSpace();
  std::erase(physics_->dynamic_bodies_, this);
  velocity_ = Vec3(0.0F);
  parts_->body.setAngularVelocity(ToBullet(Vec3(0.0F)));
}

void RigidBody::LeaveSpace() {
  if (parts_->body.isInWorld()) physics_->space_->Remove(parts_->body);
  reshaped_ = true;
}

void RigidBody::Rebuild() {
  LeaveSpace();
  // Must follow `LeaveSpace`, which sets the flag.
  reshaped_ = false;
  btCompoundShape& shape = parts_->shape;
  while (shape.getNumChildShapes() > 0) shape.removeChildShapeByIndex(0);
  // Adding children only grows the compound's box, so it is reset while empty.
  shape.recalculateLocalAabb();

  const auto is_solid = [](const Collider* collider) {
    return collider->WorldShape().form.kind != Shape::Kind::kMesh;
  };
  const auto first = std::ranges::find_if(colliders_, is_solid);
  // With no solid collider the body stays out of the space, and `AfterStep` leaves the pose alone.
  if (first == colliders_.end()) return;

  const Vec3 center = (*first)->bounds().center();
  // An unturned object at (2, 0, 0) whose first solid is centred at (2, 1, 0) stores (0, 1, 0).
  center_of_mass_ = transform().InverseTransformDirection(center - transform().position());
  const btTransform placement = ToBullet(center, transform().rotation());
  for (Collider* collider : colliders_) {
    if (!is_solid(collider)) continue;
    btCollisionObject& twin = collider->proxy_->object();
    shape.addChildShape(placement.inverseTimes(twin.getWorldTransform()), twin.getCollisionShape());
  }

  btRigidBody& body = parts_->body;
  btVector3 inertia;
  shape.calculateLocalInertia(mass, inertia);
  body.setMassProps(mass, inertia);
  body.setCenterOfMassTransform(placement);
  body.setDamping(linear_damping, angular_damping);
  body.setFriction((*first)->friction());
  body.setAngularFactor(freeze_rotation ? 0.0F : 1.0F);
  body.setLinearFactor(btVector3(1.0F, freeze_height ? 0.0F : 1.0F, 1.0F));
  body.setUserPointer(*first);
  physics_->space_->Add(body);
  // Bullet gives a body the world's gravity on adding it, so this has to come afterwards.
  if (!use_gravity) body.setGravity(ToBullet(Vec3(0.0F)));
}

void RigidBody::AdoptTeleport() {
  const Pose actual{transform().position(), transform().rotation()};
  // Both ends shift alike, so the glide goes on from the new place: shown at 5 and found at 8,
  // each moves by 3. A new rotation replaces both ends instead.
  previous_.position += actual.position - shown_.position;
  latest_.position += actual.position - shown_.position;
  if (actual.rotation != shown_.rotation) previous_.rotation = latest_.rotation = actual.rotation;
  shown_ = actual;
}

void RigidBody::BeforeStep() {
  AdoptTeleport();
  if (reshaped_) Rebuild();
  btRigidBody& body = parts_->body;
  // The transform, which `Rebuild` used, may lie between two steps; the simulation goes on from
  // `latest_`.
  body.setCenterOfMassTransform(
      ToBullet(latest_.position + latest_.rotation * center_of_mass_, latest_.rotation));
  body.setLinearVelocity(ToBullet(freeze_height ? Flat(velocity_) : velocity_));
}

void RigidBody::AfterStep() {
  // Done before the early return, so that a body outside the space has nothing left to glide
  // through.
  previous_ = latest_;
  const btRigidBody& body = parts_->body;
  if (!body.isInWorld()) return;
  // Rotation comes first, because the position below is found by turning the centre of mass with
  // it.
  if (!freeze_rotation) latest_.rotation = RotationOf(body.getWorldTransform());
  latest_.position =
      FromBullet(body.getCenterOfMassPosition()) - latest_.rotation * center_of_mass_;
  velocity_ = FromBullet(body.getLinearVelocity());
}

void RigidBody::Show(float step_fraction) {
  // A move made since the last `Show` would otherwise be overwritten.
  AdoptTeleport();
  transform().SetPosition(Lerp(previous_.position, latest_.position, step_fraction));
  if (!freeze_rotation) {
    transform().SetRotation(Slerp(previous_.rotation, latest_.rotation, step_fraction));
  }
  // Read back from the transform, so that a difference made in storing the pose does not pass for
  // a teleport.
  shown_ = {transform().position(), transform().rotation()};
}

}  // namespace isles
