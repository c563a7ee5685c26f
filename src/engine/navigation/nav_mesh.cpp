/*
 * Owns a baked Detour mesh and answers nearest-point and path queries on it. The constructor bakes
 * and loads the data; `FindPath` first snaps the destination with `Nearest`, then searches from
 * polygon to polygon.
 */
#include "engine/navigation/nav_mesh.hpp"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <stdexcept>
#include <type_traits>

#include <glm/gtc/type_ptr.hpp>

#include "engine/navigation/nav_bake.hpp"

namespace isles {
namespace {

// The header names the type without including Detour, so a build with 64-bit references has to
// stop here.
static_assert(std::is_same_v<NavPolygon, dtPolyRef>);

constexpr int kMaxSearchNodes = 2048;
// Tall enough to find the ground under a target at the top of a double jump.
constexpr Vec3 kDestinationReach{1.5F, 4.5F, 1.5F};

}  // namespace

void NavMesh::Free::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
void NavMesh::Free::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

NavMesh::NavMesh(const NavGeometry& geometry, const NavSettings& settings)
    : filter_(std::make_unique<dtQueryFilter>()) {
  const std::span<unsigned char> data = BakeNavData(geometry, settings);
  // Leaves `query_` null, which `Nearest` tests; `FindPath` then returns before it uses the query.
  if (data.empty()) return;
  mesh_.reset(dtAllocNavMesh());
  query_.reset(dtAllocNavMeshQuery());
  // The flag makes the mesh free the baked bytes when it is destroyed.
  if (dtStatusFailed(mesh_->init(data.data(), static_cast<int>(data.size()), DT_TILE_FREE_DATA)) ||
      dtStatusFailed(query_->init(mesh_.get(), kMaxSearchNodes))) {
    throw std::runtime_error("navigation: the baked mesh could not be loaded");
  }
}

// Defined here because the filter's type is complete only in this file.
NavMesh::~NavMesh() = default;

std::optional<NavPoint> NavMesh::Nearest(Vec3 position, Vec3 reach) const {
  if (!query_) return std::nullopt;
  NavPoint point;
  query_->findNearestPoly(glm::value_ptr(position), glm::value_ptr(reach), filter_.get(),
                          &point.polygon, glm::value_ptr(point.position));
  // The search compares the polygons' boxes, so what it finds may itself be out of reach.
  if (point.polygon == 0 ||
      glm::any(glm::greaterThan(glm::abs(point.position - position), reach))) {
    return std::nullopt;
  }
  return point;
}

NavPath NavMesh::FindPath(const NavPoint& from, Vec3 destination) const {
  NavPath path;
  const std::optional<NavPoint> goal = Nearest(destination, kDestinationReach);
  if (!goal) return path;
  // A path that needs more than kMaxPolygons is cut short, so its last polygon is not the goal's
  // and it counts as partial.
  query_->findPath(from.polygon, goal->polygon, glm::value_ptr(from.position),
                   glm::value_ptr(goal->position), filter_.get(), path.polygons.data(),
                   &path.length, NavPath::kMaxPolygons);
  if (path.length == 0) return path;

  const NavPolygon last = path.polygons[path.length - 1];
  path.status = last == goal->polygon ? PathStatus::kComplete : PathStatus::kPartial;
  // For a partial path this is the point of the last polygon nearest to the goal.
  query_->closestPointOnPoly(last, glm::value_ptr(goal->position), glm::value_ptr(path.end),
                             nullptr);
  return path;
}

}  // namespace isles
