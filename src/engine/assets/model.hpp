#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/animation_clip.hpp"
#include "engine/assets/material.hpp"
#include "engine/assets/mesh.hpp"
#include "engine/assets/texture.hpp"
#include "engine/core/data.hpp"
#include "engine/core/math.hpp"

namespace isles {

class Assets;

struct Skin {
  static constexpr std::size_t kMostJoints = 64;

  std::vector<int> joints;  // Indices into the model's nodes.
  std::vector<Mat4> inverse_binds;
};

struct ModelNode {
  std::string name;
  int parent = -1;  // Like `children`, an index into the model's nodes; -1 for a root.
  std::vector<int> children;
  Vec3 position{0.0F};  // Relative to its parent.
  Quat rotation = kNoRotation;
  Vec3 scale{1.0F};
  const Mesh* mesh = nullptr;
  std::vector<MaterialPtr> materials;  // One for each part of the mesh.
  const Skin* skin = nullptr;
  DataNode extras;  // Always an object, empty when the file gives none.
};

// A binary glTF file as plain data in the engine's space. "engine/render/instantiate.hpp" turns
// it into objects.
struct Model {
  // For `Assets::Get`.
  static std::unique_ptr<Model> Load(Assets& assets, std::string_view name);

  // The first with that name, or null.
  const ModelNode* FindNode(std::string_view node_name) const;
  const AnimationClip* FindClip(std::string_view clip_name) const;
  // For one that the content must have: a `LoadError` when it is missing.
  const ModelNode& Node(std::string_view node_name) const;
  // The mesh of such a node: a `LoadError` when the node or its mesh is missing.
  const Mesh& MeshOf(std::string_view node_name) const;
  // From the node's space to the model's.
  Mat4 PlacementOf(const ModelNode& node) const;

  std::string name;  // As it was asked for, such as "models/chest.glb".
  std::vector<ModelNode> nodes;
  std::vector<int> roots;
  std::vector<Mesh> meshes;
  std::vector<MaterialPtr> materials;
  std::vector<std::unique_ptr<Texture>> textures;
  std::vector<Skin> skins;
  std::vector<AnimationClip> clips;
};

}  // namespace isles
