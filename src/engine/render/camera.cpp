/*
 * Converts between world points, screen positions and rays, and builds the `View` that a drawing
 * uses. All of it rests on `HalfExtent`, so picking and drawing agree on what the camera covers.
 * While enabled, the camera is listed in the `RenderScene`.
 */
#include "engine/render/camera.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/texture.hpp"
#include "engine/input/screen.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/scene/world.hpp"

namespace isles {
namespace {

// A point in the camera's own plane has no place on the screen; it counts as this far ahead.
constexpr float kLeastDistance = 1e-4F;
// Shaders get the time wrapped, so that it keeps its precision after hours of play.
constexpr double kTimeWrapSeconds = 4000.0;

}  // namespace

Vec3 Camera::WorldToScreenPoint(const Vec3& point) const {
  return WorldToViewportPoint(point) * Vec3(pixel_size(), 1.0F);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& point) const {
  const Vec3 local = transform().InverseTransformDirection(point - transform().position());
  const float distance = std::abs(local.z) < kLeastDistance ? kLeastDistance : local.z;
  // Maps -1 to 1 onto 0 to 1. With an orthographic size of 5 and an aspect of 2, a point 5 to the
  // right gives 5 / 10 * 0.5 + 0.5 = 0.75.
  return {Vec2(local) / HalfExtent(distance, aspect()) * 0.5F + 0.5F, local.z};
}

Ray Camera::ScreenPointToRay(const Vec2& pixel) const {
  // The reverse mapping: pixel 1440 of 1920 across becomes 0.5.
  const Vec2 centred = pixel / pixel_size() * 2.0F - 1.0F;
  const Vec3 on_near_plane =
      transform().TransformDirection(Vec3(centred * HalfExtent(near_clip, aspect()), near_clip));
  // In perspective the offset from the eye to the near plane is also the ray's direction. Without
  // it all rays run parallel to the view.
  return {transform().position() + on_near_plane,
          orthographic_size > 0.0F ? transform().forward() : Normalized(on_near_plane)};
}

Vec2 Camera::pixel_size() const {
  return target_texture != nullptr ? Vec2(target_texture->size()) : world().Get<Screen>().size();
}

View Camera::ViewFor(float aspect_ratio) const {
  View view{.eye = transform().position(),
            .right = transform().right(),
            .up = transform().up(),
            .forward = transform().forward(),
            .near_clip = near_clip,
            .far_clip = far_clip,
            .perspective = orthographic_size <= 0.0F,
            .time = static_cast<float>(std::fmod(clock().real_time(), kTimeWrapSeconds))};
  // A frustum is given by its edges at the near plane, so the extent is taken there.
  const Vec2 half = HalfExtent(near_clip, aspect_ratio);
  const Mat4 projection =
      view.perspective ? glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, near_clip, far_clip)
                       : glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near_clip, far_clip);
  // Read from the right: the world is moved so that the eye is at the origin, then turned to the
  // camera's axes, then projected.
  view.view_projection = projection * glm::lookAtLH(Vec3(0.0F), view.forward, view.up) *
                         glm::translate(Mat4(1.0F), -view.eye);
  view.FindPlanes();
  return view;
}

void Camera::OnEnable() { world().Get<RenderScene>().cameras.Add(*this); }
void Camera::OnDisable() { world().Get<RenderScene>().cameras.Remove(*this); }

Vec2 Camera::HalfExtent(float distance, float aspect_ratio) const {
  // In perspective this grows with distance: 60 degrees at 10 metres gives about 5.77. Behind the
  // camera it is negative, which mirrors the point on the screen.
  const float height = orthographic_size > 0.0F
                           ? orthographic_size
                           : distance * Tan(0.5F * field_of_view * kDegreesToRadians);
  return {height * aspect_ratio, height};
}

}  // namespace isles
