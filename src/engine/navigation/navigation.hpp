#pragma once

#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/nav_mesh.hpp"

namespace isles {

class NavAgent;
class World;

// The system that holds the navigation meshes and moves the agents on them.
class Navigation {
 public:
  struct Location {
    const NavMesh* mesh = nullptr;
    NavPoint point;
  };

  explicit Navigation(World& world);
  ~Navigation();

  // What agents take their exact height from.
  LayerMask ground_layers = kAllLayers;

  // Adds a mesh, baked on a thread of its own. The first query that comes near it waits for it, so
  // no answer depends on how long that takes.
  void Bake(NavGeometry geometry, const NavSettings& settings = {});

  // The nearest place on a mesh, if there is one within `reach` on each axis.
  std::optional<Location> Locate(const Vec3& position, const Vec3& reach);
  std::optional<Vec3> SamplePosition(const Vec3& position, float max_distance);

 private:
  friend class NavAgent;

  struct Area {
    Bounds bounds;
    std::future<std::unique_ptr<NavMesh>> baking;
    std::unique_ptr<NavMesh> mesh;
  };

  std::vector<Area> areas_;
  std::vector<NavAgent*> agents_;
};

}  // namespace isles
