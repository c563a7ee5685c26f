/*
 * Copies and checks triangles, then builds Bullet shapes from the copy. The constructor only
 * describes the arrays to Bullet; Surface and Hull each build their shape at the first call and
 * return that same one afterwards. Bullet reads the triangle arrays in place, so neither vector
 * may change once the view is made.
 */
#include "engine/physics/collision_mesh.hpp"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <optional>

#include "engine/core/error.hpp"

namespace isles {

// The order matters: `surface` points to `triangles`, which must be destroyed after it.
struct CollisionMesh::Prepared {
  btTriangleIndexVertexArray triangles;
  std::optional<btBvhTriangleMeshShape> surface;
  std::optional<btConvexHullShape> hull;
};

CollisionMesh::CollisionMesh(std::span<const Vec3> positions,
                             std::span<const std::uint32_t> indices)
    : positions_(positions.begin(), positions.end()),
      indices_(indices.begin(), indices.end()),
      prepared_(std::make_unique<Prepared>()) {
  // Emptiness is tested first because the maximum of an empty range is undefined. Passing also
  // proves that there is a position, which Hull needs for `front()`.
  if (indices.empty() || indices.size() % 3 != 0 || std::ranges::max(indices) >= positions.size()) {
    throw LoadError("a collision mesh needs whole triangles whose corners exist");
  }
  bounds_ = BoundsOf(positions);

  btIndexedMesh view;
  view.m_numTriangles = static_cast<int>(indices_.size() / 3);
  view.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices_.data());
  view.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
  view.m_numVertices = static_cast<int>(positions_.size());
  view.m_vertexBase = reinterpret_cast<const unsigned char*>(positions_.data());
  view.m_vertexStride = sizeof(Vec3);
  prepared_->triangles.addIndexedMesh(view);
}

CollisionMesh::~CollisionMesh() = default;

btBvhTriangleMeshShape& CollisionMesh::Surface() const {
  if (!prepared_->surface) {
    prepared_->surface.emplace(&prepared_->triangles, /*useQuantizedAabbCompression=*/true);
  }
  return *prepared_->surface;
}

btConvexHullShape& CollisionMesh::Hull() const {
  if (!prepared_->hull) {
    prepared_->hull.emplace(&positions_.front().x, static_cast<int>(positions_.size()),
                            static_cast<int>(sizeof(Vec3)));
    // Leaves only the points that the hull needs, so later queries have fewer to go through.
    prepared_->hull->optimizeConvexHull();
  }
  return *prepared_->hull;
}

}  // namespace isles
