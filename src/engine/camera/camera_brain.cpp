/*
 * In the camera phase of each frame the director recomputes the target groups, picks one virtual
 * camera and has the brain show it. The brain takes that camera's pose, adds what is left of the
 * step from the previous view, and writes the sum to its own transform and lens.
 */
#include "engine/camera/camera_brain.hpp"

#include "engine/camera/target_group.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"

namespace isles {

void CameraBrain::OnEnable() {
  lens_ = object().Find<Camera>();
  world().Get<CameraDirector>().brain = this;
}

void CameraBrain::Show(VirtualCamera& camera, float seconds) {
  const bool changed = shown_ != &camera;
  CameraPose pose = camera.Update(seconds, changed);
  if (changed && shown_) {
    // Measured from the last output, blended or not, so a change in the middle of a blend starts
    // from the view on screen.
    difference_ = {output_.position - pose.position,
                   output_.rotation * glm::conjugate(pose.rotation),
                   output_.field_of_view - pose.field_of_view};
    blend_left_ = blend_seconds;
  }
  shown_ = &camera;

  blend_left_ -= seconds;
  if (is_blending()) {
    // With 0.15 of 0.6 seconds left, the share is 0.0625 * 2.5 = 0.156.
    const float share = glm::smoothstep(0.0F, blend_seconds, blend_left_);
    pose.position += difference_.position * share;
    // Halfway between two level views there is some roll, which a horizon shows at once.
    const Quat turned = Slerp(kNoRotation, difference_.rotation, share) * pose.rotation;
    pose.rotation = LookRotation(turned * kForward);
    pose.field_of_view += difference_.field_of_view * share;
  }
  output_ = pose;
  transform().SetPosition(pose.position);
  transform().SetRotation(pose.rotation);
  if (lens_) lens_->field_of_view = pose.field_of_view;
}

CameraDirector::CameraDirector(World& world) {
  world.Schedule(Phase::kCamera, [this](float seconds) { Update(seconds); });
}

void CameraDirector::Update(float seconds) {
  // Groups move first, since a camera may follow or frame one.
  for (TargetGroup* group : groups) group->Recompute();
  VirtualCamera* best = nullptr;
  for (VirtualCamera* camera : cameras) {
    if (best == nullptr || camera->priority >= best->priority) best = camera;
  }
  if (best != nullptr && brain && brain->live()) brain->Show(*best, seconds);
}

}  // namespace isles
