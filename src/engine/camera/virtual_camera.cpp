/*
 * Builds a view in a fixed order: placer, composer, obstacles, noise. Each stage changes the pose
 * left by the one before, and a stage whose component or target is unset is skipped. While
 * enabled, the camera is in the director's list, in order of activation, which settles ties of
 * priority.
 */
#include "engine/camera/virtual_camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera_brain.hpp"
#include "engine/camera/camera_noise.hpp"
#include "engine/camera/camera_placers.hpp"
#include "engine/camera/group_composer.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"

namespace isles {
namespace {

constexpr float kNegligibleShare = 0.01F;
// An obstacle pulls the camera in at once and lets it out again over this time.
constexpr float kReleaseDamping = 1.0F;

}  // namespace

float DampedShare(float damping, float seconds) {
  // The power makes the result independent of the frame rate: with a damping of 1, half a second
  // closes 0.9 of the gap, and two such steps leave 0.1 * 0.1 = 0.01, as one full second does.
  return damping > 0.0F ? 1.0F - std::pow(kNegligibleShare, seconds / damping) : 1.0F;
}

void VirtualCamera::OnCreate() {
  placer_ = object().Find<CameraPlacer>();
  composer_ = object().Find<GroupComposer>();
  noise_ = object().Find<CameraNoise>();
}

void VirtualCamera::OnEnable() { world().Get<CameraDirector>().cameras.push_back(this); }

void VirtualCamera::OnDisable() { std::erase(world().Get<CameraDirector>().cameras, this); }

CameraPose VirtualCamera::Update(float seconds, bool cut) {
  CameraPose pose{transform().position(), transform().rotation(), field_of_view};
  if (placer_ && follow) placer_->Place(pose, follow->transform(), seconds, cut);
  // Saved before the composer's dolly because the next update starts from this transform. Without
  // a placer, a saved dolly would feed back into the next frame.
  transform().SetPosition(pose.position);
  if (composer_ && look_at) composer_->Compose(pose, *look_at, seconds, cut);
  transform().SetRotation(pose.rotation);

  // Needs `follow`, even when `subject` is set.
  if (follow) pose.position = ClearOfObstacles(pose.position, seconds, cut);
  if (noise_) noise_->Shake(pose);
  return pose;
}

Vec3 VirtualCamera::ClearOfObstacles(const Vec3& wanted, float seconds, bool cut) {
  const Vec3 anchor = (subject ? subject : follow)->transform().position();
  const Vec3 arm = Vec3(wanted.x, std::max(wanted.y, min_height), wanted.z) - anchor;
  const float length = glm::length(arm);
  const std::optional<Hit> obstacle =
      world().Get<Physics>().SphereCast({anchor, arm}, obstacle_radius, length, {obstacle_layers});
  const float eased = cut ? 0.0F : held_in_ * (1.0F - DampedShare(kReleaseDamping, seconds));
  // An obstacle sets a floor under the easing value: on an arm of 6, a hit at 4 holds the camera
  // in by 2. Half a second after the way clears, 0.2 of that is left. The cap at `length` stops a
  // shortened arm from putting the camera past its anchor.
  held_in_ = std::max(std::min(eased, length), obstacle ? length - obstacle->distance : 0.0F);
  return anchor + Normalized(arm) * (length - held_in_);
}

}  // namespace isles
