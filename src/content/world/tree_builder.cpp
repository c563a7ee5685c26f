/*
 * Builds breakable trees from a model whose meshes are told apart by name: the intact tree, its
 * leaves and its logs. The manager has to be built first and must outlive the trees, since each
 * tree and each log keeps a pointer to it. The leaves and the reach around the trunk point back to
 * their tree in the same way.
 */
#include "content/world/tree_builder.hpp"

#include <fmt/format.h>

#include "content/audio/sounds.hpp"
#include "content/world/scenery.hpp"
#include "engine/assets/assets.hpp"
#include "engine/assets/model.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/instantiate.hpp"
#include "game/globals/layers.hpp"
#include "game/world/tree.hpp"

namespace isles {
namespace {

constexpr float kTrunkRadius = 0.4F;
constexpr float kTrunkHeight = 3.0F;
constexpr float kBreakRadius = 0.8F;
// Of a piece's bounds. Pieces then start apart, and a crown sinks into the ground as leaves do.
constexpr float kSolidShare = 0.6F;
constexpr float kLogMass = 0.6F;

// The trunk stands and falls with the intact tree. Its reach stays where the tree stood, so a blow
// that comes while the tree lies broken breaks it again.
void AddTrunk(TreeObject& tree) {
  const Vec3 centre = kUp * (kTrunkHeight / 2);
  // One radius is added at either end for the round caps: 3.0 + 2 * 0.4 = 3.8, centred 1.5 up.
  tree.originMesh->Add<CapsuleCollider>(kTrunkRadius, kTrunkHeight + 2 * kTrunkRadius, centre);

  Object& reach = tree.object().AddChild("reach");
  const Transform& trunk = tree.originMesh->transform();
  // The reach is not a child of the intact mesh, so it copies that mesh's local placement to line
  // up with the trunk.
  reach.transform().SetLocal(trunk.local_position(), trunk.local_rotation(), trunk.local_scale());
  reach.SetLayer(layers::kTree);
  reach.Add<CapsuleCollider>(kBreakRadius, kTrunkHeight + 2 * kBreakRadius, centre).is_trigger =
      true;
  reach.Add<TreeSubCollider>().tree_main = &tree;
}

void MakeLoose(Object& piece, const ModelNode& node, float mass) {
  piece.SetLayer(layers::kDebris);
  piece.Add<RigidBody>().mass = mass;
  // A piece of size 2 by 1 by 1 gets a box of 1.2 by 0.6 by 0.6.
  piece.Add<BoxCollider>(node.extras["size"].As<Vec3>() * kSolidShare);
}

}  // namespace

TreeManager& BuildTreeManager(Object& parent) {
  World& world = parent.world();
  auto& manager = parent.AddChild("Trees").Add<TreeManager>();
  manager.SkillLayer = layers::kSkillMask;
  manager.broken_clips = LoadClipSet(world, "broken_clips");
  manager.leaves_clips = LoadClipSet(world, "leaves_clips");
  manager.wood_clips = LoadClipSet(world, "wood_clips");
  return manager;
}

Object& BuildTree(Object& parent, std::string_view kind, TreeManager& manager) {
  const auto& model =
      parent.world().Get<Assets>().Get<Model>(fmt::format("models/props/{}.glb", kind));
  auto& tree = parent.AddChild(std::string(kind)).Add<TreeObject>();
  tree.treeManager = &manager;
  for (const ModelNode& node : model.nodes) {
    // A node without a mesh has to be passed over here, or the last branch below would take it for
    // a log.
    if (node.mesh == nullptr) continue;
    Object& part = InstantiateNode(model, node, tree.object());
    if (node.name == "intact") {
      tree.originMesh = &part;
    } else if (node.name == "leaves") {
      MakeLoose(part, node, 1.0F);
      tree.leaves_part = &part.Add<TreeLeaves>();
      tree.leaves_part->main_tree = &tree;
    } else {
      // Any mesh with another name counts as a log, so an extra mesh in the model becomes one too.
      MakeLoose(part, node, kLogMass);
      tree.tree_parts.push_back(&part.Add<TreePart>());
      tree.tree_parts.back()->treeManager = &manager;
    }
  }
  // Has to come before AddTrunk, which uses `originMesh` without a test.
  if (tree.originMesh == nullptr || tree.leaves_part == nullptr || tree.tree_parts.empty()) {
    throw LoadError(model.name + ": expected the meshes intact, leaves and at least one log");
  }
  MakeSeeThrough(tree.object(), model.MeshOf("intact"));
  AddTrunk(tree);
  return tree.object();
}

}  // namespace isles
