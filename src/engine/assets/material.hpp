#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <string>

namespace isles {

class ShoreMap;
class Texture;

// Which shader draws a material.
enum class Shading {
  kScenery,    // Sun, sky light and haze.
  kFoliage,    // Scenery that sways and lets light through.
  kFlow,       // Scenery whose texture runs along v, as a waterfall does.
  kCharacter,  // Softer light and a bright rim.
  kUnlit,
  kSky,
  kWater,
  kDepth,  // Writes depth only; a camera's replacement shader.
};

// Lower queues are drawn first; from kTransparent on they are blended, the farthest first.
namespace render_queue {
constexpr int kScenery = 2000;
constexpr int kShadows = 2200;  // On the scenery and under the characters' feet.
constexpr int kCharacters = 2400;
constexpr int kSky = 2500;
constexpr int kWater = 2900;
constexpr int kTransparent = 3000;
constexpr int kEffects = 3200;
constexpr int kWorldUi = 4000;
}  // namespace render_queue

// How a surface looks. Renderers share materials; copy one to change it for a single object.
struct Material {
  // Whether `color` means anything to this material's shader.
  bool HasColor() const { return shading != Shading::kSky && shading != Shading::kWater; }
  bool IsOpaque() const { return render_queue < render_queue::kSky; }

  std::string name;
  Shading shading = Shading::kScenery;
  glm::vec4 color{1.0F};  // Linear; multiplies the vertex colours.
  // Textures are owned elsewhere (by a model, the asset cache or a component).
  const Texture* main_texture = nullptr;
  // Water only: the depth, as the main camera sees it, of the bodies that it shades round.
  const Texture* camera_depth_texture = nullptr;
  const ShoreMap* shore_map = nullptr;  // Water only.
  int render_queue = render_queue::kScenery;
  // A transparent material that writes depth shows only its nearest surface.
  bool z_write = true;
  bool double_sided = false;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace isles
