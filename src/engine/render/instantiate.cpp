/*
 * Turns a model's nodes into a tree of scene objects in two passes. AddObjects walks the nodes and
 * records each pair of node and object; Finish then adds the renderers, whose bones it looks up in
 * that record, and calls the visitor last. Finish must therefore follow the last AddObjects.
 */
#include "engine/render/instantiate.hpp"

#include <fmt/format.h>

#include "engine/assets/assets.hpp"
#include "engine/assets/model.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/origin.hpp"
#include "engine/scene/world.hpp"

namespace isles {
namespace {

// Makes the objects first and their renderers afterwards, when every bone exists.
class Instantiation {
 public:
  explicit Instantiation(const Model& model) : model_(model) {}

  Object& AddObjects(const ModelNode& node, Object& parent) {
    Object& object = parent.AddChild(node.name);
    object.transform().SetLocal(node.position, node.rotation, node.scale);
    // Recorded before its children, which is what lets the visitor hear of parents first.
    made_.emplace_back(&node, &object);
    for (const int child : node.children) AddObjects(model_.nodes[child], object);
    return object;
  }

  void Finish(const NodeVisitor& visit) const {
    for (const auto& [node, object] : made_) {
      if (node->mesh == nullptr) continue;
      // Read after the renderer is made, since a skinned one sets its own distance in its
      // constructor.
      node->extras["draw_distance"].ReadInto(AddRenderer(*node, *object).draw_distance);
    }
    if (!visit) return;
    for (const auto& [node, object] : made_) visit(*node, *object);
  }

 private:
  using Made = std::pair<const ModelNode*, Object*>;

  MeshRenderer& AddRenderer(const ModelNode& node, Object& object) const {
    if (node.skin == nullptr) return object.Add<MeshRenderer>(*node.mesh, node.materials);
    std::vector<Ref<Object>> bones;
    // The bones keep the order of the joints, because BonePlacement uses one index for both a bone
    // and its inverse bind.
    for (const int joint : node.skin->joints) {
      // Nodes are matched by address, so they must be the model's own and not copies.
      const auto bone = std::ranges::find(made_, &model_.nodes[joint], &Made::first);
      // This can happen when InstantiateNode is given a skinned mesh whose joints lie outside the
      // chosen branch.
      if (bone == made_.end()) {
        throw LoadError(fmt::format("{}: \"{}\" is apart from its bones", model_.name, node.name));
      }
      bones.emplace_back(bone->second);
    }
    return object.Add<SkinnedMeshRenderer>(*node.mesh, node.materials, *node.skin,
                                           std::move(bones));
  }

  const Model& model_;
  std::vector<Made> made_;
};

}  // namespace

Object& InstantiateModel(const Model& model, Object& parent, const NodeVisitor& visit) {
  // A model named "models/chest.glb" gives a holder named "chest".
  Object& holder = parent.AddChild(std::filesystem::path(model.name).stem().string());
  holder.Add<Origin>(model.name);
  Instantiation instantiation(model);
  for (const int root : model.roots) instantiation.AddObjects(model.nodes[root], holder);
  instantiation.Finish(visit);
  return holder;
}

Object& InstantiateModel(std::string_view name, Object& parent, const NodeVisitor& visit) {
  return InstantiateModel(parent.world().Get<Assets>().Get<Model>(name), parent, visit);
}

Object& InstantiateNode(const Model& model, const ModelNode& node, Object& parent,
                        const NodeVisitor& visit) {
  Instantiation instantiation(model);
  Object& object = instantiation.AddObjects(node, parent);
  instantiation.Finish(visit);
  return object;
}

}  // namespace isles
