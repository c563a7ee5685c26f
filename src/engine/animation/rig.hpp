#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/animation/animator_controller.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"

namespace isles {

class Object;
class Transform;
class World;

struct BonePose {
  Vec3 position;
  Quat rotation = kNoRotation;
  Vec3 scale{1.0F};
};

// One entry for each bone of a `Rig`.
using Pose = std::vector<BonePose>;

// A straight blend, normalised: between close rotations it cannot be told from a spherical one.
Quat BlendRotation(const Quat& from, const Quat& to, float weight);
// The value of a channel, held before its first key and after its last.
Vec4 SampleChannel(const AnimationChannel& channel, float seconds);
// Moves `pose` toward `other` by `weight`. Bones that only one of them has stay as they are.
void BlendPose(Pose& pose, const Pose& other, float weight);

// The objects that an animator moves. A bone keeps its place in a pose for good, so that poses
// made under different controllers can be blended.
class Rig {
 public:
  // Finds the controller's bones by name below `root`; those that are missing are not moved.
  void Bind(const Object& root, const AnimatorController& controller);

  // A bone that the motion does not move is as it was when it was first bound.
  void Sample(const AnimatorController::Motion& motion, float seconds, Pose& pose) const;
  void Apply(const Pose& pose) const;

 private:
  static constexpr int kMissing = -1;

  // The bones' transforms, empty for those that are gone; looked up again only after the world
  // has freed objects, so that a frame does not visit each bone's reference as well.
  std::span<Transform* const> Transforms() const;

  World* world_ = nullptr;
  std::vector<Ref<Object>> bones_;
  mutable std::vector<Transform*> transforms_;
  mutable std::uint64_t looked_up_ = 0;
  mutable bool stale_lookup_ = true;
  Pose rest_;
  // For each bone of the controller, its place among `bones_`.
  std::vector<int> places_;
};

}  // namespace isles
