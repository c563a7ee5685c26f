#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/assets/material.hpp"
#include "engine/assets/texture.hpp"
#include "engine/scene/component.hpp"

namespace isles {

// Has the camera on its object draw the captured objects with their children, and nothing else,
// into the depth texture by which the water shades round a swimmer. That camera must stand where
// the main one does.
class CameraDepthCapture final : public Component {
 public:
  // The live one, or null.
  static CameraDepthCapture* Current();

  std::vector<MaterialPtr> registerMaterials;
  Shading depthShader = Shading::kDepth;
  // What the screen's size is divided by; at least 1.
  int resolutionDownSample = 1;

  bool Contains(const Object& captured) const;
  void Add(Object& captured) { capturedObjects_.emplace_back(&captured); }
  void Add(std::span<Object* const> several);
  void Remove(const Object& captured);
  void CleanDeadObjects();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnPreCull();
  void OnPostRender();
  void Lend(Object& captured);
  void FollowMainCamera();

  static inline Ref<CameraDepthCapture> current_;

  RenderTexture depthTexture_{{1, 1}, Texture::Format::kDepthTarget};
  std::vector<Ref<Object>> capturedObjects_;
  // Their own layers, while objects are lent to the depth layer.
  std::vector<std::pair<Object*, Layer>> layers_;
};

}  // namespace isles
