#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/scene/component.hpp"

namespace isles {
class Camera;
class MeshRenderer;
}  // namespace isles

// Small helpers on the things of a scene. Each takes the thing that it extends first.
namespace isles::tavrin {

namespace Helpers {

// A wait is a plain value here, so there is nothing to cache.
constexpr Wait GetWaitForSeconds(float seconds) { return Seconds(seconds); }

}  // namespace Helpers

namespace SoftwareKeyboardArea {

// The pixels that the on-screen keyboard covers; 0 where the host cannot tell.
int Height();

}  // namespace SoftwareKeyboardArea

// Children belong to objects, so these take the object of the transform.
namespace TransformExtensions {

// From the last child to the first. The action may move or destroy the child.
void ForEveryChild(const Object& parent, const std::function<void(Object&)>& action);
inline constexpr auto& PerformActionOnChildren = ForEveryChild;
// At the end of the frame.
void DestroyChildren(const Object& parent);
// They are hidden and leave the parent at once.
void DestroyChildrenImmediate(const Object& parent);
void EnableChildren(const Object& parent);
void DisableChildren(const Object& parent);
// To the world's origin, unturned and unscaled in its parent.
void Reset(Transform& transform);
inline std::span<Object* const> Children(const Object& parent) { return parent.children(); }

}  // namespace TransformExtensions

namespace SceneObjectExtensions {

using TransformExtensions::DestroyChildren;
using TransformExtensions::DestroyChildrenImmediate;
using TransformExtensions::DisableChildren;
using TransformExtensions::EnableChildren;

template <typename T>
T& GetOrAdd(Object& object) {
  T* found = object.Find<T>();
  return found != nullptr ? *found : object.Add<T>();
}

inline Object* OrNull(const Ref<Object>& object) { return object; }
inline void ResetTransformation(Object& object) { TransformExtensions::Reset(object.transform()); }
inline std::string Path(const Object& object) { return "/" + object.Path(); }
inline void SetLayersRecursively(Object& object, Layer layer) {
  object.SetLayerWithChildren(layer);
}

}  // namespace SceneObjectExtensions

// These change the renderer's materials that have a colour, and no other renderer's.
namespace RendererExtensions {

void EnableZWrite(MeshRenderer& renderer);
void DisableZWrite(MeshRenderer& renderer);

}  // namespace RendererExtensions

namespace CameraExtensions {

// Half the width and height of the near plane, plus the margin.
Vec2 GetViewportExtentsWithMargin(const Camera& camera, Vec2 margin = Vec2(0.2F));

}  // namespace CameraExtensions

}  // namespace isles::tavrin
