#pragma once

#include <memory>

#include "engine/navigation/nav_mesh.hpp"

class dtPathCorridor;

namespace isles {

// A walker's place on a navigation mesh and the way from there to its destination, kept valid as
// the walker moves. Allocates only when constructed.
class NavRoute {
 public:
  // What lies ahead: where to head for now, and how far the whole way still is.
  struct Outlook {
    Vec3 corner;
    float remaining_distance;
  };

  NavRoute();
  ~NavRoute();

  // Stands at `point` with nowhere to go. `mesh` must outlive the stay.
  void Enter(const NavMesh& mesh, const NavPoint& point);
  void Leave() { mesh_ = nullptr; }
  bool is_on_mesh() const { return mesh_ != nullptr; }

  // The rest is for a route that is on a mesh.
  NavPoint point() const;
  NavPath FindPath(Vec3 destination) const { return mesh_->FindPath(point(), destination); }
  // Takes a path from `FindPath`; an invalid one means staying put.
  void Follow(const NavPath& path);
  Outlook LookAhead();
  // Slides along the surface toward `position`, stopping at the mesh's edges.
  void MoveTo(Vec3 position);

 private:
  const NavMesh* mesh_ = nullptr;
  std::unique_ptr<dtPathCorridor> corridor_;
};

}  // namespace isles
