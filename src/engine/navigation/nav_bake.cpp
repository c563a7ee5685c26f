/*
 * Bakes triangles into one Detour tile with Recast. The triangles become voxels, the walkable
 * voxels become regions, contours and convex polygons, and a detail mesh adds heights before all
 * is packed into one block of bytes. Each stage reads what the one before it made, so their order
 * is fixed. A stage that fails throws through `Require`, while input with nothing to walk on gives
 * an empty result.
 */
#include "engine/navigation/nav_bake.hpp"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include <glm/gtc/type_ptr.hpp>

namespace isles {
namespace {

constexpr float kMaxEdgeLength = 12.0F;
constexpr float kMaxEdgeErrorCells = 1.3F;
constexpr int kMinRegionCells = 64;
// Regions smaller than this are joined to a neighbour where possible.
constexpr int kMergeRegionCells = 400;
// Detour takes no more than six corners; with a higher number the tile cannot be made.
constexpr int kCornersPerPolygon = 6;
// Coarse, because agents take their height from the real ground.
constexpr float kHeightSampleDistance = 3.0F;
constexpr float kMaxHeightError = 0.4F;

// Carries the matching Recast free function, so that intermediate results are released also when a
// later stage throws.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded, const char* stage) {
  if (!succeeded) throw std::runtime_error(std::string("navigation: baking failed at ") + stage);
}

// Rounds up, so a radius of 0.4 at a cell size of 0.35 becomes 2 cells, a margin of 0.7.
int Cells(float length, float cell) { return static_cast<int>(std::ceil(length / cell)); }

// The triangles that reach above the lowest walkable height.
std::vector<int> TrianglesAbove(const NavGeometry& geometry, float min_height) {
  std::vector<int> triangles;
  // One or two indices left over at the end are ignored.
  for (std::size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
    const auto corners = std::span(geometry.indices).subspan(i, 3);
    const auto is_above = [&](std::uint32_t at) { return geometry.positions[at].y >= min_height; };
    // One corner is enough, so a triangle that crosses the height is kept whole; its lower part is
    // excluded later, among the voxels.
    if (std::ranges::any_of(corners, is_above)) {
      triangles.insert(triangles.end(), corners.begin(), corners.end());
    }
  }
  return triangles;
}

// Turns the triangles into voxels and keeps those on which an agent can stand.
Owned<rcCompactHeightfield> WalkableVoxels(rcContext& context, const NavGeometry& geometry,
                                           const std::vector<int>& triangles,
                                           const NavSettings& settings) {
  // Needs at least one triangle. The bounds come from the kept triangles alone, so deep ground
  // does not enlarge the field.
  Vec3 low = geometry.positions[static_cast<std::size_t>(triangles.front())];
  Vec3 high = low;
  for (const int corner : triangles) {
    low = glm::min(low, geometry.positions[static_cast<std::size_t>(corner)]);
    high = glm::max(high, geometry.positions[static_cast<std::size_t>(corner)]);
  }
  high.y += settings.agent_height;

  const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
  Require(rcCreateHeightfield(&context, *field, Cells(high.x - low.x, settings.cell_size),
                              Cells(high.z - low.z, settings.cell_size), glm::value_ptr(low),
                              glm::value_ptr(high), settings.cell_size, settings.cell_height),
          "the height field");

  // Reads the positions as one flat array of floats, which relies on `Vec3` being three packed
  // floats.
  const float* vertices = glm::value_ptr(geometry.positions.front());
  const int vertex_count = static_cast<int>(geometry.positions.size());
  const int triangle_count = static_cast<int>(triangles.size() / 3);
  const int height = Cells(settings.agent_height, settings.cell_height);
  const int climb = Cells(settings.max_climb, settings.cell_height);
  // Starts as zeros, which is RC_NULL_AREA. Triangles that are too steep or face down stay so, yet
  // are still rasterized and block the way.
  std::vector<unsigned char> areas(triangles.size() / 3);
  rcMarkWalkableTriangles(&context, settings.max_slope, vertices, vertex_count, triangles.data(),
                          triangle_count, areas.data());
  Require(rcRasterizeTriangles(&context, vertices, vertex_count, triangles.data(), areas.data(),
                               triangle_count, *field, climb),
          "the triangles");
  // This filter makes low steps walkable and the next two take ledges and low ceilings away. Run
  // later, it could bring back what they removed.
  rcFilterLowHangingWalkableObstacles(&context, climb, *field);
  rcFilterLedgeSpans(&context, height, climb, *field);
  rcFilterWalkableLowHeightSpans(&context, height, *field);

  Owned<rcCompactHeightfield> voxels(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  Require(rcBuildCompactHeightfield(&context, height, climb, *field, *voxels), "the voxels");
  // Has to come before the erosion, so that agents also keep their margin from the edge of the
  // excluded ground.
  if (low.y < settings.min_height) {
    const Vec3 top_of_excluded{high.x, settings.min_height, high.z};
    rcMarkBoxArea(&context, glm::value_ptr(low), glm::value_ptr(top_of_excluded), RC_NULL_AREA,
                  *voxels);
  }
  // Shrinks the surface by the agent's radius, so that later queries can treat the agent as a
  // point.
  Require(rcErodeWalkableArea(&context, Cells(settings.agent_radius, settings.cell_size), *voxels),
          "the margins");
  return voxels;
}

Owned<rcPolyMesh> Polygons(rcContext& context, rcCompactHeightfield& voxels) {
  // The regions are grown from the distance field, so it has to be built first. The border is 0
  // because the tile has no neighbours.
  Require(rcBuildDistanceField(&context, voxels) &&
              rcBuildRegions(&context, voxels, 0, kMinRegionCells, kMergeRegionCells),
          "the regions");
  const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
  // The edge error is already in cells, while the edge length is converted from world units.
  Require(rcBuildContours(&context, voxels, kMaxEdgeErrorCells, Cells(kMaxEdgeLength, voxels.cs),
                          *contours),
          "the contours");
  Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  Require(rcBuildPolyMesh(&context, *contours, kCornersPerPolygon, *polygons), "the polygons");
  // The default query filter passes over polygons that have no flag.
  std::fill_n(polygons->flags, polygons->npolys, 1);
  return polygons;
}

std::span<unsigned char> TileData(const rcPolyMesh& polygons, const rcPolyMeshDetail& heights,
                                  const NavSettings& settings) {
  // Zeroed, so the tile sits at grid place 0, 0 and has no off-mesh connections.
  dtNavMeshCreateParams tile{};
  tile.verts = polygons.verts;
  tile.vertCount = polygons.nverts;
  tile.polys = polygons.polys;
  tile.polyAreas = polygons.areas;
  tile.polyFlags = polygons.flags;
  tile.polyCount = polygons.npolys;
  tile.nvp = polygons.nvp;
  tile.detailMeshes = heights.meshes;
  tile.detailVerts = heights.verts;
  tile.detailVertsCount = heights.nverts;
  tile.detailTris = heights.tris;
  tile.detailTriCount = heights.ntris;
  // These three are in world units, unlike the cell counts that Recast was given.
  tile.walkableHeight = settings.agent_height;
  tile.walkableRadius = settings.agent_radius;
  tile.walkableClimb = settings.max_climb;
  rcVcopy(tile.bmin, polygons.bmin);
  rcVcopy(tile.bmax, polygons.bmax);
  tile.cs = polygons.cs;
  tile.ch = polygons.ch;
  tile.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  // Copies everything into one new block, so the polygons and heights may be freed afterwards. The
  // span returned does not free that block.
  Require(dtCreateNavMeshData(&tile, &data, &size), "the tile");
  return {data, static_cast<std::size_t>(size)};
}

}  // namespace

std::span<unsigned char> BakeNavData(const NavGeometry& geometry, const NavSettings& settings) {
  const std::vector<int> triangles = TrianglesAbove(geometry, settings.min_height);
  if (triangles.empty()) return {};

  rcContext context(false);
  const auto voxels = WalkableVoxels(context, geometry, triangles, settings);
  const auto polygons = Polygons(context, *voxels);
  // Detour refuses a tile without polygons, which would turn land with nothing to walk on into an
  // error.
  if (polygons->npolys == 0) return {};

  const Owned<rcPolyMeshDetail> heights(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
  Require(rcBuildPolyMeshDetail(&context, *polygons, *voxels, kHeightSampleDistance,
                                kMaxHeightError, *heights),
          "the heights");
  return TileData(*polygons, *heights, settings);
}

}  // namespace isles
