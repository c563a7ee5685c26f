/*
 * Builds three helpers around the main view: a trigger volume that finds what stands between
 * camera and player, a second camera that captures depth for the sea's material, and a camera that
 * looks straight down on the islands. Each function creates its objects and links them by pointer,
 * so the props, the sea's material and the cameras handed in must outlive what is built on them.
 */
#include "content/effects/camera_aids.hpp"

#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sea_and_sky.hpp"
#include "engine/scene/world.hpp"
#include "game/camera/camera_depth_capture.hpp"
#include "game/camera/render_tools.hpp"
#include "game/camera/see_through.hpp"
#include "game/globals/layers.hpp"

namespace isles {
namespace {

constexpr float kSeeThroughOpacity = 0.28F;
// In lengths of the volume along z. It starts behind the eye, for what the near plane cuts, and
// stops short of the player, so that what they only stand beside stays solid.
constexpr Vec3 kVolumeSize{1.0F, 0.8F, 0.95F};
// Along z the box runs from 0.4 - 0.475 = -0.075 to 0.4 + 0.475 = 0.875. Stretched to 8 m, it
// starts 0.6 m behind the eye and ends 7 m ahead.
constexpr Vec3 kVolumeCentre{0.0F, 0.0F, 0.4F};

constexpr int kDepthDownSample = 2;

constexpr Vec3 kAboveTheIslands{0.0F, 300.0F, 95.0F};
constexpr float kHalfTheWorld = 185.0F;

}  // namespace

CameraTransparentObject& AddSeeThroughVolume(Object& eye, SeeThroughProps& props) {
  Object& volume = eye.AddChild("see-through volume");
  volume.SetLayer(layers::kSeeThrough);
  volume.Add<BoxCollider>(kVolumeSize, kVolumeCentre).is_trigger = true;
  props.materialPool = &volume.Add<MaterialPool>();
  // A faint white that is drawn in the transparent queue, so that what lies behind it shows
  // through.
  props.materialPool->material_pref = {.name = "see-through",
                                       .color = Rgb(0xFFFFFF, kSeeThroughOpacity),
                                       .render_queue = render_queue::kTransparent};
  auto& trigger = volume.Add<CameraTransparentObject>();
  trigger.selectAndLockTarget = &props;
  return trigger;
}

CameraDepthCapture& AddDepthCapture(Camera& main_camera, const Sea& sea) {
  // As a child of the main camera it shares that camera's position and rotation without any code
  // to keep them in step.
  Object& object = main_camera.object().AddChild("depth camera");
  auto& capture = object.Add<CameraDepthCapture>();
  capture.registerMaterials = {sea.material()};
  capture.resolutionDownSample = kDepthDownSample;
  object.Add<Camera>();
  return capture;
}

void BuildTopdownCamera(World& world) {
  Object& object = world.AddRoot("top-down camera");
  object.transform().SetPosition(kAboveTheIslands);
  object.transform().SetEuler({90.0F, 0.0F, 0.0F});
  auto& camera = object.Add<Camera>();
  camera.orthographic_size = kHalfTheWorld;
  // Left off, so that it does not draw in ordinary frames; TopdownCamera holds the pointer to it.
  camera.SetEnabled(false);
  object.Add<TopdownCamera>().topDownCamera = &camera;
}

}  // namespace isles
