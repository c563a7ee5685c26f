#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/navigation/nav_geometry.hpp"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace isles {

enum class PathStatus {
  kComplete,  // Ends at the destination.
  kPartial,   // Ends as near to the destination as one can walk.
  kInvalid,   // One of its ends is not on the mesh.
};

using NavPolygon = std::uint32_t;

// A place on a navigation mesh.
struct NavPoint {
  NavPolygon polygon = 0;
  Vec3 position{0.0F};
};

// The polygons between two places.
struct NavPath {
  static constexpr int kMaxPolygons = 256;

  PathStatus status = PathStatus::kInvalid;
  Vec3 end{0.0F};
  int length = 0;
  std::array<NavPolygon, kMaxPolygons> polygons{};
};

// The walkable surface of one stretch of land. Baking touches nothing but its arguments, so it may
// run on any thread; the queries belong to one thread and never allocate.
class NavMesh {
 public:
  // Geometry with nothing to walk on gives a mesh on which every query finds nothing.
  NavMesh(const NavGeometry& geometry, const NavSettings& settings);
  ~NavMesh();

  // The place nearest to `position`, if it lies within `reach` on each axis.
  std::optional<NavPoint> Nearest(Vec3 position, Vec3 reach) const;
  NavPath FindPath(const NavPoint& from, Vec3 destination) const;

 private:
  friend class NavRoute;
  struct Free {
    void operator()(dtNavMesh* mesh) const;
    void operator()(dtNavMeshQuery* query) const;
  };

  std::unique_ptr<dtNavMesh, Free> mesh_;
  std::unique_ptr<dtNavMeshQuery, Free> query_;
  std::unique_ptr<dtQueryFilter> filter_;
};

}  // namespace isles
