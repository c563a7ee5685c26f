#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.hpp"

class btBvhTriangleMeshShape;
class btConvexHullShape;

namespace isles {

// Triangles prepared for collision, which any number of mesh colliders can share.
class CollisionMesh {
 public:
  // A `LoadError` unless the indices make at least one triangle of the positions.
  CollisionMesh(std::span<const Vec3> positions, std::span<const std::uint32_t> indices);
  ~CollisionMesh();

  std::span<const Vec3> positions() const { return positions_; }
  std::span<const std::uint32_t> indices() const { return indices_; }
  const Bounds& bounds() const { return bounds_; }

 private:
  friend class ShapeProxy;
  struct Prepared;

  // Each is worked out when it is first needed.
  btBvhTriangleMeshShape& Surface() const;
  btConvexHullShape& Hull() const;

  std::vector<Vec3> positions_;
  std::vector<std::uint32_t> indices_;
  Bounds bounds_;
  std::unique_ptr<Prepared> prepared_;
};

}  // namespace isles
