#pragma once

#include <memory>

namespace isles {

class CollisionMesh;
class Object;
struct Mesh;

std::shared_ptr<const CollisionMesh> CollisionMeshOf(const Mesh& mesh);

// Lets a prop turn see-through whenever its own triangles come between the camera and the player.
void MakeSeeThrough(Object& prop, const Mesh& mesh);

}  // namespace isles
