/*
 * Keeps a walker's way across a navigation mesh in a Detour path corridor. `Enter` stores the mesh
 * and puts the corridor at a point, `Follow` loads a found path into it, and from then on
 * `LookAhead` reads the next corners and `MoveTo` shifts the near end. These last three use the
 * query and filter of the stored mesh, so `Enter` has to come first.
 */
#include "engine/navigation/nav_route.hpp"

#include <DetourPathCorridor.h>

#include <array>

#include <glm/gtc/type_ptr.hpp>

namespace isles {
namespace {

constexpr int kCornersAhead = 4;
constexpr float kShortcutRange = 12.0F;

float GroundDistance(const Vec3& a, const Vec3& b) { return glm::length(Flat(a - b)); }

}  // namespace

NavRoute::NavRoute() : corridor_(std::make_unique<dtPathCorridor>()) {
  // A corridor wants room for one polygon more than it is ever given.
  corridor_->init(NavPath::kMaxPolygons + 1);
}

NavRoute::~NavRoute() = default;

void NavRoute::Enter(const NavMesh& mesh, const NavPoint& point) {
  mesh_ = &mesh;
  corridor_->reset(point.polygon, glm::value_ptr(point.position));
}

NavPoint NavRoute::point() const {
  return {corridor_->getFirstPoly(), glm::make_vec3(corridor_->getPos())};
}

void NavRoute::Follow(const NavPath& path) {
  if (path.status == PathStatus::kInvalid) {
    // Entering again at the present place shrinks the corridor to that one polygon and makes the
    // target the walker's own position, so `LookAhead` then reports no distance left.
    Enter(*mesh_, point());
    return;
  }
  corridor_->setCorridor(glm::value_ptr(path.end), path.polygons.data(), path.length);
  // The search is between polygon edges and may zigzag across open ground.
  corridor_->optimizePathVisibility(glm::value_ptr(path.end), kShortcutRange, mesh_->query_.get(),
                                    mesh_->filter_.get());
}

NavRoute::Outlook NavRoute::LookAhead() {
  std::array<Vec3, kCornersAhead> corners{};
  std::array<unsigned char, kCornersAhead> flags{};
  std::array<dtPolyRef, kCornersAhead> polygons{};
  const int count =
      corridor_->findCorners(glm::value_ptr(corners[0]), flags.data(), polygons.data(),
                             kCornersAhead, mesh_->query_.get(), mesh_->filter_.get());
  const Vec3 end = glm::make_vec3(corridor_->getTarget());
  Vec3 from = point().position;
  float distance = 0.0F;
  // Adds the legs between the corners found. If more than four corners lie ahead, the rest of the
  // way counts as one straight leg to the target, so the sum may fall short of the true length.
  for (const Vec3& corner : std::span(corners).first(static_cast<std::size_t>(count))) {
    distance += GroundDistance(from, corner);
    from = corner;
  }
  return {count > 0 ? corners[0] : end, distance + GroundDistance(from, end)};
}

void NavRoute::MoveTo(Vec3 position) {
  // Detour also updates the corridor's first polygons here, so that `point` stays consistent with
  // the new position.
  corridor_->movePosition(glm::value_ptr(position), mesh_->query_.get(), mesh_->filter_.get());
}

}  // namespace isles
