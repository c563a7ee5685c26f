#include "content/world/sea_builder.hpp"

#include "engine/core/data.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/instantiate.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/globals/layers.hpp"
#include "game/world/water_controller.hpp"

namespace isles {
namespace {

// Thick enough that no dash, fall or knockback passes through.
constexpr float kThickness = 20.0F;
constexpr float kWallHeight = 200.0F;
constexpr int kWalls = 96;
constexpr float kBuoyDrawDistance = 130.0F;

// Under the whole sea, with its top `depth` below the surface.
BoxCollider& AddSlab(Object& parent, std::string name, Layer layer, float radius, float depth) {
  Object& slab = parent.AddChild(std::move(name));
  slab.SetLayer(layer);
  const float width = 2 * (radius + kThickness);
  return slab.Add<BoxCollider>(Vec3(width, kThickness, width), kDown * (depth + kThickness / 2));
}

void AddEdge(Object& parent, float radius) {
  const float width = 2 * kPi * (radius + kThickness) / kWalls;
  for (int i = 0; i < kWalls; ++i) {
    Object& wall = parent.AddChild("Edge");
    wall.SetLayer(layers::kBoundary);
    const Quat outward = FromYaw(360.0F * static_cast<float>(i) / kWalls);
    wall.transform().SetLocal(outward * kForward * radius, outward, Vec3(1.0F));
    wall.Add<BoxCollider>(Vec3(width, kWallHeight, kThickness), kForward * (kThickness / 2));
    Object& buoy = InstantiateModel("models/props/buoy.glb", wall);
    buoy.transform().SetLocalPosition(kForward);
    // A buoy model without a mesh draws nothing, and has no distance to keep.
    if (auto* renderer = buoy.FindInChildren<MeshRenderer>()) {
      renderer->draw_distance = kBuoyDrawDistance;
    }
  }
}

}  // namespace

WaterController& BuildWater(Object& parent, const DataNode& sea) {
  Object& root = parent.AddChild("Bounds");
  root.transform().SetLocalPosition(sea["centre"].As<Vec3>());
  const auto radius = sea["radius"].As<float>();
  AddEdge(root, radius);
  // Nothing floats up in the water, so nothing may sink far into it.
  AddSlab(root, "Floor", layers::kBoundary, radius, sea["dive_depth"].As<float>());

  auto& water = AddSlab(root, "Water", layers::kWater, radius, sea["swim_depth"].As<float>());
  water.is_trigger = true;
  return water.object().Add<WaterController>();
}

}  // namespace isles
