/*
 * Bakes navigation meshes in the background and answers which mesh lies near a position. `Bake`
 * records an area's bounds at once and leaves the mesh to a future, which `Locate` collects when a
 * query first falls near those bounds. The constructor also schedules the agents' updates in the
 * navigation phase.
 */
#include "engine/navigation/navigation.hpp"

#include "engine/navigation/nav_agent.hpp"
#include "engine/scene/world.hpp"

namespace isles {

Navigation::Navigation(World& world) {
  world.Schedule(Phase::kNavigation, [this](float seconds) {
    for (NavAgent* agent : agents_) agent->Update(seconds);
  });
}

Navigation::~Navigation() = default;

void Navigation::Bake(NavGeometry geometry, const NavSettings& settings) {
  if (geometry.positions.empty()) return;
  Area& area = areas_.emplace_back();
  // Must come before the next statement, which moves the geometry into the task.
  area.bounds = BoundsOf(geometry.positions);
  area.baking = std::async(std::launch::async, [geometry = std::move(geometry), settings] {
    return std::make_unique<NavMesh>(geometry, settings);
  });
}

// Areas are tried in the order they were baked, and the first one with an answer ends the search.
std::optional<Navigation::Location> Navigation::Locate(const Vec3& position, const Vec3& reach) {
  for (Area& area : areas_) {
    if (!Bounds{area.bounds.min - reach, area.bounds.max + reach}.Contains(position)) continue;
    // A future yields its result just once, so the mesh is kept in the area for later queries.
    if (!area.mesh) area.mesh = area.baking.get();
    if (const auto point = area.mesh->Nearest(position, reach)) {
      return Location{area.mesh.get(), *point};
    }
  }
  return std::nullopt;
}

std::optional<Vec3> Navigation::SamplePosition(const Vec3& position, float max_distance) {
  const std::optional<Location> location = Locate(position, Vec3(max_distance));
  if (!location) return std::nullopt;
  return location->point.position;
}

}  // namespace isles
