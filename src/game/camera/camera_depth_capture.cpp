/*
 * Renders the captured objects into a depth texture by moving them to the depth layer just for the
 * length of one camera's render. The pre-cull callback matches the lens to the main camera, drops
 * dead entries and lends the rest; the post-render callback puts the layers back. The registered
 * materials point at the texture from creation until destruction.
 */
#include "game/camera/camera_depth_capture.hpp"

#include <algorithm>
#include <ranges>

#include "engine/input/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/scene/world.hpp"
#include "game/globals/layers.hpp"

namespace isles {

CameraDepthCapture* CameraDepthCapture::Current() {
  // The search serves callers that come before OnCreate has set the reference, or after the
  // earlier instance has died.
  if (!current_) current_ = World::Current().FindFirst<CameraDepthCapture>();
  return current_;
}

bool CameraDepthCapture::Contains(const Object& captured) const {
  return std::ranges::any_of(capturedObjects_,
                             [&](const Object* entry) { return entry == &captured; });
}

void CameraDepthCapture::Add(std::span<Object* const> several) {
  for (Object* captured : several) Add(*captured);
}

void CameraDepthCapture::Remove(const Object& captured) {
  // Adding does not check for duplicates, so an object can be listed twice; this drops all its
  // entries at once.
  std::erase_if(capturedObjects_, [&](const Object* entry) { return entry == &captured; });
}

void CameraDepthCapture::CleanDeadObjects() {
  std::erase_if(capturedObjects_, [](const Object* entry) { return entry == nullptr; });
}

void CameraDepthCapture::OnCreate() {
  current_ = this;
  for (const MaterialPtr& material : registerMaterials) {
    material->camera_depth_texture = &depthTexture_;
  }
  auto& camera = object().Get<Camera>();
  camera.culling_mask = MaskOf(layers::kDepth);
  camera.replacement_shader = depthShader;
  camera.target_texture = &depthTexture_;
  camera.on_pre_cull.Add(this, &CameraDepthCapture::OnPreCull);
  camera.on_post_render.Add(this, &CameraDepthCapture::OnPostRender);
  FollowMainCamera();
}

void CameraDepthCapture::OnDestroy() {
  // The texture is a member and dies with this component, so the materials and the camera must let
  // go of it first.
  for (const MaterialPtr& material : registerMaterials) material->camera_depth_texture = nullptr;
  if (auto* camera = object().Find<Camera>()) {
    camera->SetEnabled(false);
    camera->target_texture = nullptr;
  }
}

void CameraDepthCapture::OnPreCull() {
  FollowMainCamera();
  // Must come before the loop, which dereferences every entry.
  CleanDeadObjects();
  for (Object* captured : capturedObjects_) Lend(*captured);
}

// With a parent and its child both captured, the child is stored first with its own layer and then
// with the depth layer, or the other way round in the list but still own layer first.
void CameraDepthCapture::OnPostRender() {
  // Backward, so that an object that was lent twice ends on its own layer.
  for (const auto& [lent, layer] : std::views::reverse(layers_)) lent->SetLayer(layer);
  layers_.clear();
}

void CameraDepthCapture::Lend(Object& captured) {
  layers_.emplace_back(&captured, captured.layer());
  captured.SetLayer(layers::kDepth);
  for (Object* child : captured.children()) Lend(*child);
}

// The window can be resized and the combat cameras zoom; the water compares pixel with pixel.
void CameraDepthCapture::FollowMainCamera() {
  // Whole-number division: a 1920 by 1080 screen with a divisor of 2 gives 960 by 540.
  depthTexture_.Resize(glm::ivec2(world().Get<Screen>().size()) / resolutionDownSample);
  const Camera* main = world().Get<RenderScene>().MainCamera();
  if (main == nullptr) return;
  auto& camera = object().Get<Camera>();
  camera.field_of_view = main->field_of_view;
  camera.near_clip = main->near_clip;
  camera.far_clip = main->far_clip;
}

}  // namespace isles
