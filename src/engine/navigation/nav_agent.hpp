#pragma once

#include <optional>

#include "engine/navigation/nav_route.hpp"
#include "engine/scene/component.hpp"

namespace isles {

class Navigation;

// Walks its object to a destination over the navigation mesh, round other agents and on the true
// ground. While enabled it keeps the object on the mesh, also when something else moves it, and
// turns it the way it walks. Disabled, it leaves the object alone and has no destination.
class NavAgent final : public Component {
 public:
  float speed = 3.5F;
  float acceleration = 20.0F;
  // Degrees a second; at 0 it never turns the object.
  float angular_speed = 540.0F;
  float stopping_distance = 0.0F;
  float radius = 0.45F;
  // How far above the ground the object is held.
  float base_offset = 0.0F;
  // Brakes and waits, keeping its destination.
  bool is_stopped = false;

  // False while disabled, or with no mesh within a few metres.
  bool is_on_mesh() const { return route_.is_on_mesh(); }
  const Vec3& velocity() const { return velocity_; }

  // Finds the way at once, and is cheap enough for every frame. False, with no destination left,
  // when the path is invalid.
  bool SetDestination(const Vec3& destination);
  void ResetPath();
  bool has_path() const { return destination_.has_value(); }
  // As it was asked for; without one, where the agent stands.
  Vec3 destination() const { return destination_.value_or(transform().position()); }
  PathStatus path_status() const { return path_status_; }
  // Along the path to its end; 0 without one.
  float remaining_distance() const { return outlook_.remaining_distance; }

  // What a path to `destination` would be; the agent's own is left as it is.
  PathStatus CalculatePath(const Vec3& destination);

 private:
  friend class Navigation;

  void OnEnable() override;
  void OnDisable() override;

  void Update(float seconds);
  void SnapToMesh();
  void AdoptOutsideMove();
  Vec3 WantedVelocity() const;
  Vec3 Avoidance(const Vec3& wanted) const;
  void Place();

  Navigation* navigation_ = nullptr;
  NavRoute route_;
  std::optional<Vec3> destination_;
  PathStatus path_status_ = PathStatus::kInvalid;
  NavRoute::Outlook outlook_{};
  Vec3 velocity_{0.0F};
  // Where the agent last put its object, and with what offset.
  Vec3 placed_{0.0F};
  float placed_offset_ = 0.0F;
};

}  // namespace isles
