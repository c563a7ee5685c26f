/*
 * Steers an object along a path on the navigation mesh. `SetDestination` gives the route a path,
 * and `outlook_` then holds the next corner and the distance left. `Update` turns these into a
 * wanted velocity, adds avoidance, moves the route's point and lets `Place` put the object on the
 * ground there. `Place` also records the position in `placed_`; a transform that differs from it
 * later was moved from outside, which has to be taken in before anything uses the route.
 */
#include "engine/navigation/nav_agent.hpp"

#include <algorithm>
#include <cmath>

#include "engine/navigation/navigation.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"

namespace isles {
namespace {

constexpr Vec3 kSnapReach{4.0F, 4.0F, 4.0F};
// An outside move longer than this is a teleport, and not a push along the mesh.
constexpr float kTeleportDistance = 1.5F;
// The mesh lies up to this far above or below the true ground.
constexpr float kGroundReach = 1.0F;
constexpr float kArrivedDistance = 0.01F;
constexpr float kMinTurningSpeed = 0.3F;
// Agents closer than their radii part at this many metres a second for each metre too close.
constexpr float kPartingRate = 6.0F;
constexpr float kLookAheadSeconds = 0.6F;

}  // namespace

bool NavAgent::SetDestination(const Vec3& destination) {
  AdoptOutsideMove();
  if (!is_on_mesh()) return false;
  // Asking again for the same place costs no search. `ResetPath` clears the destination, so after
  // a teleport the same request searches anew.
  if (destination_ == destination) return true;
  const NavPath path = route_.FindPath(destination);
  if (path.status == PathStatus::kInvalid) {
    ResetPath();
    return false;
  }
  destination_ = destination;
  path_status_ = path.status;
  route_.Follow(path);
  outlook_ = route_.LookAhead();
  return true;
}

void NavAgent::ResetPath() {
  destination_.reset();
  path_status_ = PathStatus::kInvalid;
  outlook_ = {};
  if (is_on_mesh()) route_.Follow({});
}

PathStatus NavAgent::CalculatePath(const Vec3& destination) {
  AdoptOutsideMove();
  return is_on_mesh() ? route_.FindPath(destination).status : PathStatus::kInvalid;
}

void NavAgent::OnEnable() {
  navigation_ = &world().Get<Navigation>();
  navigation_->agents_.push_back(this);
  SnapToMesh();
}

void NavAgent::OnDisable() {
  std::erase(navigation_->agents_, this);
  // Leaves first, so that `ResetPath` finds the agent off the mesh and does not touch the route.
  route_.Leave();
  ResetPath();
  velocity_ = Vec3(0.0F);
}

void NavAgent::SnapToMesh() {
  // Recorded even if no mesh is found, so an agent off the mesh does not search again until its
  // object moves.
  placed_ = transform().position();
  velocity_ = Vec3(0.0F);
  route_.Leave();
  ResetPath();
  if (const auto location = navigation_->Locate(placed_ - kUp * base_offset, kSnapReach)) {
    route_.Enter(*location->mesh, location->point);
    Place();
  }
}

void NavAgent::AdoptOutsideMove() {
  const Vec3 position = transform().position();
  if (!live() || position == placed_) return;
  // A teleport drops the path and the velocity; a shorter push keeps both.
  if (!is_on_mesh() || glm::distance(position, placed_) > kTeleportDistance) return SnapToMesh();
  route_.MoveTo(position);
  Place();
}

void NavAgent::Update(float seconds) {
  AdoptOutsideMove();
  if (!is_on_mesh() || seconds <= 0.0F) return;

  const Vec3 wanted = WantedVelocity();
  // Limits the change of velocity, not only its size: at an acceleration of 20, a frame of 0.02 s
  // changes it by at most 0.4 m/s.
  velocity_ = MoveTowards(velocity_, ClampLength(wanted + Avoidance(wanted), speed),
                          acceleration * seconds);
  // An agent at rest skips the ground cast, unless its offset was changed and the object has to be
  // lifted or lowered.
  if (velocity_ == Vec3(0.0F) && base_offset == placed_offset_) return;

  route_.MoveTo(route_.point().position + velocity_ * seconds);
  Place();
  // An agent that is merely pushed aside by others keeps its facing.
  if (wanted != Vec3(0.0F) && glm::length(velocity_) > kMinTurningSpeed) {
    transform().SetRotation(
        RotateTowards(transform().rotation(), FromYaw(YawOf(velocity_)), angular_speed * seconds));
  }
}

Vec3 NavAgent::WantedVelocity() const {
  const float to_go = outlook_.remaining_distance - stopping_distance;
  if (is_stopped || to_go <= 0.0F || outlook_.remaining_distance < kArrivedDistance)
    return Vec3(0.0F);
  // Brakes at half its strength, which leaves the rest for steering.
  const float braking_speed = std::sqrt(acceleration * to_go);
  // With the default values braking starts 0.6125 m before the stopping point, where sqrt(20 *
  // 0.6125) is just the speed of 3.5.
  return Normalized(Flat(outlook_.corner - placed_)) * std::min(speed, braking_speed);
}

Vec3 NavAgent::Avoidance(const Vec3& wanted) const {
  const Vec3 ahead = Normalized(wanted);
  const Vec3 right{ahead.z, 0.0F, -ahead.x};
  const float pace = glm::length(wanted);
  Vec3 steering(0.0F);
  // Two agents on one spot part in opposite directions.
  Vec3 tie_break = kRight;
  for (const NavAgent* other : navigation_->agents_) {
    // The list has the same order for everyone, so of two agents on one spot the earlier sees the
    // other with -kRight and the later with kRight.
    if (other == this) tie_break = -kRight;
    if (other == this || !other->is_on_mesh()) continue;
    const Vec3 offset = other->placed_ - placed_;
    const float clearance = radius + other->radius;
    // Two agents of radius 0.45 at a pace of 3.5 look 0.9 + 2.1 = 3 m ahead.
    const float sight = clearance + pace * kLookAheadSeconds;
    if (LengthSquared(offset) > sight * sight) continue;

    const float distance = glm::length(Flat(offset));
    if (distance < clearance - kArrivedDistance) {
      const Vec3 toward = distance > kArrivedDistance ? Flat(offset) / distance : tie_break;
      // At 0.4 m apart with a clearance of 0.9 this pushes with 3 m/s.
      steering -= toward * ((clearance - distance) * kPartingRate);
    }
    const float along = glm::dot(offset, ahead);
    const float across = glm::dot(offset, right);
    // Counts those ahead, nearer than the path's end, within touching width of the line walked,
    // and being caught up with or met.
    const bool in_the_way = along > 0.0F && along < outlook_.remaining_distance &&
                            std::abs(across) < clearance &&
                            glm::dot(wanted - other->velocity_, ahead) > 0.0F;
    // Passes on the side away from the other, harder the nearer it is: at twice the clearance,
    // with half the pace.
    if (in_the_way) steering += (across > 0.0F ? -right : right) * (pace * clearance / distance);
  }
  return steering;
}

void NavAgent::Place() {
  Vec3 position = route_.point().position;
  const std::optional<Hit> ground =
      world().Get<Physics>().Linecast(position + kUp * kGroundReach, position - kUp * kGroundReach,
                                      {navigation_->ground_layers, Triggers::kIgnore, &object()});
  // Without a hit the height of the mesh stands.
  if (ground) position.y = ground->point.y;
  transform().SetPosition(position + kUp * base_offset);
  // Read back instead of reusing the sum, so that rounding in the transform is not taken for an
  // outside move.
  placed_ = transform().position();
  placed_offset_ = base_offset;
  if (has_path()) outlook_ = route_.LookAhead();
}

}  // namespace isles
