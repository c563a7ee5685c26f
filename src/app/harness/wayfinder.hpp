#pragma once

#include "app/harness/fingers.hpp"
#include "engine/navigation/nav_route.hpp"

namespace isles {
class PlayerCharacter;
}

namespace isles::app {

// The left thumb of a player who knows the islands. It steps no frames: call it before each one.
class Wayfinder {
 public:
  Wayfinder(Harness& game, Fingers& fingers);

  // Along the navigation mesh, or straight where there is none. Whatever the mesh does not know
  // of, such as a tree or a person, it jumps and steps round once it has bumped into it.
  void HeadFor(const Vec3& goal);
  void Stop();

  // Over the ground, as the crow flies.
  float DistanceTo(const Vec3& point) const;

 private:
  Vec3 NextCorner(const Vec3& goal);
  void WatchProgress();

  Harness& game_;
  Fingers& fingers_;
  const PlayerCharacter& player_;
  NavRoute route_;
  Vec3 last_seen_at_{0.0F};
  int frames_since_seen_ = 0;
  int detour_frames_ = 0;
  int detours_ = 0;
};

}  // namespace isles::app
