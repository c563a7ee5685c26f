/*
 * Implements the scene helpers on top of the engine's objects, renderers and camera. The child
 * operations all go through ForEveryChild, and both depth-write switches go through SetZWrite, so
 * the rules on iteration and on shared materials are each kept in one place.
 */
#include "tavrin/common/scene_extensions.hpp"

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "engine/input/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/world.hpp"
#include "services/services.hpp"

namespace isles::tavrin {
namespace {

constexpr int kQueueWithoutDepth = 3100;

void SetZWrite(MeshRenderer& renderer, bool z_write, int queue) {
  for (MaterialPtr& material : renderer.materials) {
    if (!material->HasColor()) continue;
    // The slot gets its own copy before the change, since other renderers may hold the same
    // material.
    material = std::make_shared<Material>(*material);
    material->z_write = z_write;
    material->render_queue = queue;
  }
}

}  // namespace

int SoftwareKeyboardArea::Height() {
  World& world = World::Current();
  const std::optional<int> visible = world.Get<services::Services>().keyboard->VisibleFrameHeight();
  // With a screen 2000 pixels high and 1200 still visible, the keyboard covers 800.
  return visible ? world.Get<Screen>().height - *visible : 0;
}

namespace TransformExtensions {

void ForEveryChild(const Object& parent, const std::function<void(Object&)>& action) {
  // Works on a copy of the list, as an action that detaches a child would otherwise change the
  // list being walked.
  const std::vector<Object*> children(parent.children().rbegin(), parent.children().rend());
  for (Object* child : children) action(*child);
}

void DestroyChildren(const Object& parent) { ForEveryChild(parent, &Object::Destroy); }

void DestroyChildrenImmediate(const Object& parent) {
  ForEveryChild(parent, [](Object& child) {
    child.SetActive(false);
    child.SetParent(nullptr);
    child.Destroy();
  });
}

void EnableChildren(const Object& parent) {
  ForEveryChild(parent, [](Object& child) { child.SetActive(true); });
}

void DisableChildren(const Object& parent) {
  ForEveryChild(parent, [](Object& child) { child.SetActive(false); });
}

void Reset(Transform& transform) {
  transform.SetPosition(Vec3(0.0F));
  transform.SetLocalRotation(kNoRotation);
  transform.SetLocalScale(Vec3(1.0F));
}

}  // namespace TransformExtensions

void RendererExtensions::EnableZWrite(MeshRenderer& renderer) {
  SetZWrite(renderer, true, render_queue::kTransparent);
}

void RendererExtensions::DisableZWrite(MeshRenderer& renderer) {
  SetZWrite(renderer, false, kQueueWithoutDepth);
}

Vec2 CameraExtensions::GetViewportExtentsWithMargin(const Camera& camera, Vec2 margin) {
  // The field of view is vertical and in degrees. For a near plane at 0.5, 90 degrees and aspect
  // 2, the half height is 0.5 and the result with a margin of 0.2 is (1.2, 0.7).
  const float half_height = camera.near_clip * Tan(camera.field_of_view * kDegreesToRadians / 2);
  return margin + Vec2(half_height * camera.aspect(), half_height);
}

}  // namespace isles::tavrin
