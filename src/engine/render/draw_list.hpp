#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/view.hpp"

namespace isles {

class BatchRenderer;
class Camera;
struct Material;
struct Mesh;
class MeshRenderer;
class RenderScene;

// One part of a mesh, or one batch renderer.
struct DrawItem {
  // Whether one call can draw both.
  bool SharesCallWith(const DrawItem& other) const;

  int queue = 0;
  int order = 0;
  float depth = 0.0F;       // Its distance, negated for what is blended.
  std::uint32_t group = 0;  // Alike meshes share one, numbered as they were met.
  std::uint32_t serial = 0;
  const BatchRenderer* batch = nullptr;
  const MeshRenderer* renderer = nullptr;
  const Material* material = nullptr;
  std::uint32_t part = 0;
  float shrink = 1.0F;  // Below 1 near the end of its draw distance.
};

// What a camera sees, in drawing order: by queue, then by sorting order, then blended things from
// the back and opaque ones from the front, with their like. The same scene always gives the same
// order.
class DrawList {
 public:
  const std::vector<DrawItem>& Collect(RenderScene& scene, const Camera& camera, const View& view);

 private:
  struct Group {
    const Mesh* mesh;
    float distance;  // Of its first member.
  };

  void AddMesh(const MeshRenderer& renderer, bool opaque_only, const View& view);
  std::uint32_t GroupOf(const Mesh* mesh, float distance);

  std::vector<DrawItem> items_;
  std::vector<Group> groups_;
};

}  // namespace isles
