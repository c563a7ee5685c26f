#pragma once

#include <glm/mat3x4.hpp>
#include <span>

#include "engine/assets/mesh.hpp"
#include "engine/render/gl/handle.hpp"
#include "engine/render/gl/resource_cache.hpp"

namespace isles {
struct Material;
}

namespace isles::gl {

class Shaders;
class Textures;
struct Program;

// The top three rows of a matrix, as the shaders take it.
using Placement = glm::mat3x4;

// One part of a mesh: rigid copies of it in one call, or one skinned copy.
struct MeshDraw {
  const Mesh& mesh;
  Mesh::Part part;
  const Material& material;
  std::span<const Placement> placements;  // Of the copies, or of the bones.
  bool skinned;
};

class MeshDrawer {
 public:
  MeshDrawer(Shaders& shaders, Textures& textures) : shaders_(shaders), textures_(textures) {}

  void Draw(const MeshDraw& draw);
  void DropDead() { copies_.DropDead(); }

 private:
  struct Copy {
    Handle vertex_array;
    Handle vertices;
    Handle indices;
    int influences = 0;
    unsigned index_type = 0;  // GL_UNSIGNED_SHORT or GL_UNSIGNED_INT.
  };

  const Copy& Bind(const Mesh& mesh);
  const Program& Use(const Material& material, int influences);
  // Into the bound buffer, after those of the calls before; returns where they start.
  std::size_t WritePlacements(std::span<const Placement> placements);

  Shaders& shaders_;
  Textures& textures_;
  // The placements of the rigid copies, each call's after the last's until the buffer is full and
  // is given fresh storage. Fresh storage for each call would make a software rasteriser copy its
  // fragment state, some 33 kB, at most calls.
  Handle placements_{Handle::Kind::kBuffer};
  std::size_t placements_room_ = 0;
  std::size_t placements_used_ = 0;
  ResourceCache<Copy> copies_;
};

}  // namespace isles::gl
