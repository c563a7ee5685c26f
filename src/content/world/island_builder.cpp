/*
 * Turns an island's model into scene objects and returns an Island that points to them.
 * IslandBuilder makes a root from the model's first root node, then scenery, colliders and places,
 * and bakes navigation last. What should exist only near the player goes under `streamed`, the
 * rest under the root. The nodes' extras supply the settings of colliders, camps, trees and
 * detectors.
 */
#include "content/world/island_builder.hpp"

#include "content/world/scenery.hpp"
#include "content/world/tree_builder.hpp"
#include "engine/assets/model.hpp"
#include "engine/assets/named_file.hpp"
#include "engine/navigation/navigation.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/instantiate.hpp"
#include "engine/render/sea_and_sky.hpp"
#include "engine/scene/origin.hpp"
#include "engine/scene/world.hpp"
#include "game/audio/land_type.hpp"
#include "game/globals/global_variables.hpp"
#include "game/globals/layers.hpp"
#include "game/world/ambience.hpp"
#include "game/world/island_detail.hpp"
#include "game/world/island_detector.hpp"

namespace isles {
namespace {

// The model's top-level groups, each made under the island's object.
class IslandBuilder {
 public:
  IslandBuilder(Object& parent, const Model& model, const IslandSetting& setting)
      : model_(model), setting_(setting), root_(parent.AddChild(top().name)) {
    root_.Add<Origin>(model.name);
    root_.transform().SetLocal(top().position, top().rotation, top().scale);
    island_.streamed = &root_.AddChild("streamed");
    // Has to follow the root's own placing: `streamed` is its child, so moving the root later
    // would carry it away from the world's origin.
    island_.streamed->transform().SetPosition(Vec3(0.0F));
  }

  Island Build() {
    AddScenery();
    AddColliders();
    island_.places = &AddGroup(
        "places", [this](const ModelNode& node, Object& place) { FurnishPlace(node, place); });
    // Comes last because it gathers the colliders that stand under the root at that moment; any
    // added afterwards would be left out of the mesh.
    BakeNavigation();
    return island_;
  }

 private:
  const ModelNode& top() const { return model_.nodes.at(model_.roots.front()); }

  Object& AddGroup(std::string_view name, const NodeVisitor& visit = {}) {
    return InstantiateNode(model_, model_.Node(name), root_, visit);
  }

  void AddScenery() {
    Object& land = AddGroup("land");
    setting_.sea.AddShores(land);
    // Nodes without a mesh are only there for grouping, and the mesh is dereferenced here, so they
    // are passed over.
    Object& props = AddGroup("props", [](const ModelNode& node, Object& prop) {
      if (node.mesh != nullptr) MakeSeeThrough(prop, *node.mesh);
    });
    auto& detail = root_.Add<IslandDetail>();
    detail.near_parts = {&land, &props};
    detail.likeness = &AddGroup("distant");
    detail.detail_distance = setting_.data["detail_distance"].As<float>();

    // Made under the root like the other groups, then handed over, so the details are active only
    // while this island is the nearest.
    AddGroup("details").SetParent(island_.streamed);
    // A windmill is optional: without a blade the group is still made and nothing is set turning.
    // The component goes on the blade's parent, so the blade must not be at the top of the scene.
    if (Object* blade = AddGroup("moving").FindDescendant("windmill_blade")) {
      auto& windmill = blade->parent()->Add<WindmillRoll>();
      windmill.windmill_blade = &blade->transform();
    }
  }

  // One with a surface is ground, which the camera stays out of; the rest only blocks walkers.
  void AddColliders() {
    for (const int index : model_.Node("colliders").children) {
      const ModelNode& node = model_.nodes[index];
      if (node.mesh == nullptr) node.extras.Fail("expected a mesh on every collider");
      Object& object = root_.AddChild(node.name);
      // Copies the node's local transform straight under the root, so a transform on the
      // "colliders" group itself has no effect. Only that group's direct children are read.
      object.transform().SetLocal(node.position, node.rotation, node.scale);
      object.Add<MeshCollider>(CollisionMeshOf(*node.mesh));
      const DataNode surface = node.extras["surface"];
      if (!surface.exists()) continue;
      object.SetLayer(layers::kGround);
      object.tag = GlobalVariables::Tag_Ground;
      object.Add<GetLandType>(surface.OneOf<LandType>(
          {{"Dirt", LandType::Dirt}, {"Grass", LandType::Grass}, {"Wood", LandType::Wood}}));
    }
  }

  // Runs for the nodes of "places" as they are made. Names not handled here, such as "chest" or
  // "spawn", stay bare markers, to be found later through Island::Place or Places.
  void FurnishPlace(const ModelNode& node, Object& place) {
    if (node.name == "camp") {
      // The members are the marker's children at this moment, so they must be made before the
      // marker is visited. Camps are kept in the order of the visits, so the model's node order
      // has to follow the quests.
      island_.camps.push_back({.quest = node.extras["quest"].As<std::string>(),
                               .enemy = node.extras["enemy"].As<std::string>(),
                               .boss = node.extras["boss"].Or(false),
                               .centre = &place,
                               .members = {place.children().begin(), place.children().end()}});
    } else if (node.name == "tree") {
      // The tree goes under `streamed`, not under its marker, and takes only the marker's
      // position; its rotation is not passed on.
      BuildTree(*island_.streamed,
                LoadedName<Model>(place.world().Get<Assets>(), node.extras["model"],
                                  "models/props/{}.glb"),
                setting_.trees)
          .transform()
          .SetPosition(place.transform().position());
    } else if (node.name == "detector") {
      place.SetLayer(layers::kPlayerSensor);
      place.Add<SphereCollider>(node.extras["radius"].As<float>()).is_trigger = true;
      place.Add<IslandDetector>();
    }
  }

  void BakeNavigation() const {
    NavGeometry geometry;
    geometry.AddColliders(root_, layers::kSceneryMask);
    root_.world().Get<Navigation>().Bake(std::move(geometry),
                                         {.min_height = setting_.data["lowest_walk"].As<float>()});
  }

  // Must stay declared before `root_`: members are initialised in this order, and the initialiser
  // of `root_` calls top(), which reads the model.
  const Model& model_;
  const IslandSetting& setting_;
  Object& root_;
  Island island_;
};

}  // namespace

// The builder is gone after this line, along with its references to the model and setting. The
// Island remains usable because its pointers lead to objects in the scene.
Island BuildIsland(Object& parent, const Model& model, const IslandSetting& setting) {
  return IslandBuilder(parent, model, setting).Build();
}

}  // namespace isles
