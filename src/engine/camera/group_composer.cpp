/*
 * Turns the view towards a damped aim point and, if the target carries a group, picks a distance
 * and then a field of view that frame its members. The aim and the distance carry over from call
 * to call, and a cut sets both to their goals.
 */
#include "engine/camera/group_composer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/camera/target_group.hpp"
#include "engine/input/screen.hpp"
#include "engine/scene/world.hpp"

namespace isles {
namespace {

// Members stay within this share of the screen, whatever the limits on the distance.
constexpr float kSafeShare = 0.85F;

// The tangent of half the angle: at 90 degrees the picture's edge is 1 up for 1 of depth.
float SlopeOf(float field_of_view) { return Tan(field_of_view * 0.5F * kDegreesToRadians); }

}  // namespace

void GroupComposer::Compose(CameraPose& pose, const Object& target, float seconds, bool cut) {
  aim_ = Lerp(aim_, target.transform().position(), cut ? 1.0F : DampedShare(aim_damping, seconds));
  pose.rotation = LookRotation(aim_ - pose.position);
  const auto* group = target.Find<TargetGroup>();
  if (group == nullptr) return;

  const float slope = SlopeOf(pose.field_of_view);
  const float framed = DistanceToFit(*group, pose.rotation, slope * group_framing_size);
  // The safe distance is outside the `min`, so it overrules the maximum: framed 120, maximum 100
  // and safe 113 give 113.
  const float wanted = std::max({std::min(framed, maximum_distance), minimum_distance,
                                 DistanceToFit(*group, pose.rotation, slope * kSafeShare)});
  distance_ = Lerp(distance_, wanted, cut ? 1.0F : DampedShare(dolly_damping, seconds));
  pose.position = aim_ - pose.rotation * kForward * distance_;
  // Tilted only after the position is set, so this turns the view without moving the camera.
  pose.rotation *= AngleAxis(tilt, kRight);

  // Makes up for a dolly that stopped short or lags. At `framed` the angle is unchanged; at half
  // of it, 60 degrees become about 98 before the limits.
  const float zoomed = 2.0F * Atan2(slope * framed, distance_) * kRadiansToDegrees;
  pose.field_of_view = std::max(std::min(zoomed, maximum_field_of_view), minimum_field_of_view);
}

float GroupComposer::DistanceToFit(const TargetGroup& group, const Quat& view, float slope) const {
  const float aspect = world().Get<Screen>().aspect();
  float distance = 0.0F;
  for (const TargetGroup::Member& member : group.members) {
    if (!member.counts()) continue;
    const Vec3 offset = glm::conjugate(view) * (member.target->transform().position() - aim_);
    const float reach =
        std::max(std::abs(offset.y) + member.radius, (std::abs(offset.x) + member.radius) / aspect);
    // A member nearer than the middle has a negative z and needs more room: reach 3, slope 0.5 and
    // z -2 give 6 + 2 = 8.
    distance = std::max(distance, reach / slope - offset.z);
  }
  return distance;
}

}  // namespace isles
