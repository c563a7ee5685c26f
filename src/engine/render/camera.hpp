#pragma once

#include <optional>

#include "engine/assets/material.hpp"
#include "engine/core/handlers.hpp"
#include "engine/core/math.hpp"
#include "engine/render/view.hpp"
#include "engine/scene/component.hpp"

namespace isles {

class RenderTexture;

// Looks along its object's +z. Each frame the live cameras with a target texture are drawn, and
// then the main camera: the newest live one without.
class Camera : public Component {
 public:
  // x and y in pixels from the bottom left; z in metres ahead, negative behind the camera.
  Vec3 WorldToScreenPoint(const Vec3& point) const;
  // The same with x and y from 0 to 1.
  Vec3 WorldToViewportPoint(const Vec3& point) const;
  // From the near plane through a pixel, with a unit direction.
  Ray ScreenPointToRay(const Vec2& pixel) const;
  // The size of its target texture or of the screen.
  Vec2 pixel_size() const;
  float aspect() const { return pixel_size().x / pixel_size().y; }
  View ViewFor(float aspect_ratio) const;

  float field_of_view = 60.0F;  // Vertical.
  // When above 0 there is no perspective, and this is half the height of the view in metres.
  float orthographic_size = 0.0F;
  float near_clip = 0.3F;
  float far_clip = 2000.0F;
  LayerMask culling_mask = kAllLayers;
  Color background = Rgb(0x0D6BC2);
  RenderTexture* target_texture = nullptr;
  // When set, only the meshes of the render type "opaque" are drawn, and with this shader.
  std::optional<Shading> replacement_shader;
  bool blur = false;  // Out of focus; overlays stay sharp.

  // Called round each drawing of this camera, so never in a run without pictures.
  Handlers<> on_pre_cull;
  Handlers<> on_post_render;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Half the view's width and height at a distance.
  Vec2 HalfExtent(float distance, float aspect_ratio) const;
};

}  // namespace isles
