#pragma once

#include <memory>

namespace isles {

class CollisionMesh;
class Object;
struct Mesh;

std::shared_ptr<const CollisionMesh> CollisionMeshOf(const Mesh& mesh);

// Lets a prop turn see-through whenever its own triangles come between the camera and the player.
void MakeSeeThrough(Object& prop, const Mesh& mesh);

// Leaves a character, and all that it carries now, undrawn from where it would be a speck.
void HideFromAfar(Object& character);

}  // namespace isles
