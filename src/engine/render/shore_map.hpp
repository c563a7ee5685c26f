#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

namespace isles {

struct Mesh;
class Texture;

// The sea floor as the water shader reads it: for each place, the depth under y = 0 and the
// distance from the nearest waterline. It is baked from the land's triangles when first drawn.
class ShoreMap {
 public:
  // Metres. The first channel spans 0 to kDepth, the second -kInland to kReach.
  static constexpr float kDepth = 5.0F;
  static constexpr float kInland = 0.5F;
  static constexpr float kReach = 5.5F;

  ShoreMap();
  ~ShoreMap();

  // Meshes that stay clear of the water are ignored. The mesh must outlive the map.
  void Add(const Mesh& mesh, const glm::mat4& placement);

  const Texture& texture() const;
  // The texture coordinate of a world point is (x, z) * area.xy + area.zw.
  glm::vec4 area() const;

 private:
  struct Land {
    const Mesh* mesh;
    glm::mat4 placement;
  };

  void Bake() const;

  std::vector<Land> lands_;
  mutable std::unique_ptr<Texture> texture_;
  mutable glm::vec4 area_{0.0F};
};

}  // namespace isles
