/*
 * Loads a model by name and answers lookups in it. The `Find` functions return null for a missing
 * name, and `Node` and `MeshOf` build on them to throw errors that name the model.
 */
#include "engine/assets/model.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/assets.hpp"
#include "engine/assets/gltf_reader.hpp"
#include "engine/core/error.hpp"

namespace isles {

std::unique_ptr<Model> Model::Load(Assets& assets, std::string_view name) {
  auto model = std::make_unique<Model>();
  // Set before reading, since the reader's errors use the name.
  model->name = name;
  ReadGltf(assets.PathOf(name), *model);
  return model;
}

const ModelNode* Model::FindNode(std::string_view node_name) const {
  const auto found = std::ranges::find(nodes, node_name, &ModelNode::name);
  // Points into `nodes`, so it holds only until that vector reallocates.
  return found != nodes.end() ? &*found : nullptr;
}

const AnimationClip* Model::FindClip(std::string_view clip_name) const {
  const auto found = std::ranges::find(clips, clip_name, &AnimationClip::name);
  return found != clips.end() ? &*found : nullptr;
}

const ModelNode& Model::Node(std::string_view node_name) const {
  const ModelNode* node = FindNode(node_name);
  if (node == nullptr) throw LoadError(fmt::format("{}: has no node \"{}\"", name, node_name));
  return *node;
}

const Mesh& Model::MeshOf(std::string_view node_name) const {
  const ModelNode& node = Node(node_name);
  if (node.mesh == nullptr) {
    throw LoadError(fmt::format("{}: node \"{}\" has no mesh", name, node_name));
  }
  return *node.mesh;
}

Mat4 Model::PlacementOf(const ModelNode& node) const {
  const Mat4 local = Compose(node.position, node.rotation, node.scale);
  // The parent goes on the left, so a point passes through the node's own transform first.
  // Recursion ends at a root, so parents must not form a loop.
  return node.parent < 0 ? local : PlacementOf(nodes[node.parent]) * local;
}

}  // namespace isles
