#pragma once

#include "engine/scene/component.hpp"

namespace isles {

class CameraNoise;
class CameraPlacer;
class GroupComposer;

// What a camera would see. The field of view is vertical, in degrees.
struct CameraPose {
  Vec3 position{0.0F};
  Quat rotation = kNoRotation;
  float field_of_view = 60.0F;
};

// A way of looking at the scene, which the `CameraBrain` may pick. Components beside it shape it:
// a `ThirdPersonFollow` or a `Transposer` places it, a `GroupComposer` aims it and a `CameraNoise`
// shakes it. While it is on show its own transform holds its place before dolly, obstacles and
// noise.
class VirtualCamera final : public Component {
 public:
  int priority = 0;
  Ref<Object> follow;
  Ref<Object> look_at;
  float field_of_view = 60.0F;

  // It comes closer to its subject rather than go behind these layers or below this height.
  // Without one, the subject is what it follows.
  Ref<Object> subject;
  LayerMask obstacle_layers = 0;
  float obstacle_radius = 0.3F;
  float min_height = -1000.0F;

  // Works out this frame's view. After a `cut` nothing lags behind.
  CameraPose Update(float seconds, bool cut);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Vec3 ClearOfObstacles(const Vec3& wanted, float seconds, bool cut);

  Ref<CameraPlacer> placer_;
  Ref<GroupComposer> composer_;
  Ref<CameraNoise> noise_;
  // By how much obstacles hold it in.
  float held_in_ = 0.0F;
};

// The share of a gap that closes in `seconds` when all but a hundredth closes in `damping` seconds.
float DampedShare(float damping, float seconds);

}  // namespace isles
