#pragma once

#include "engine/core/math.hpp"

// What a component inherits to hear about the colliders on its own object. It hears while that
// object is active, whether it is enabled or not.
namespace isles {

class Collider;

// Where something met `collider`. The normal points out of that collider.
struct Hit {
  Collider* collider = nullptr;
  Vec3 point{0.0F};
  Vec3 normal{0.0F};
  // How far a cast had gone, or how deep an overlap is.
  float distance = 0.0F;
};

// In the physics step, both objects hear when a trigger and any other collider begin or cease to
// overlap. A collider that is disabled or deactivated forgets its overlaps and gives no exit.
class TriggerListener {
 public:
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  ~TriggerListener() = default;
};

// The same for solid contacts, of which one side is a dynamic rigid body or a character mover.
class ContactListener {
 public:
  virtual void OnContactEnter(const Hit& /*contact*/) {}
  // In each later step for as long as the contact lasts.
  virtual void OnContactStay(const Hit& /*contact*/) {}
  virtual void OnContactExit(Collider& /*other*/) {}

 protected:
  ~ContactListener() = default;
};

// At the end of each move of a character mover, what it touched; the ground comes last.
class MoverListener {
 public:
  virtual void OnMoverHit(const Hit& hit) = 0;

 protected:
  ~MoverListener() = default;
};

}  // namespace isles
