/*
 * Puts the boat controls on the HUD, then builds one boat object for each entry of data/boats.json
 * and lists them in a spawner. A boat is assembled in steps: handling, figure, foam, physics and
 * boarding, where the last hangs the helm on the seat that the figure step made. The hull's
 * collision mesh gives the colliders their shape, and its bounds place the foam and the boarding
 * area. The boats share a single BoatUIManager, which sits beside the spawner on the root object.
 */
#include "content/boats/boats.hpp"

#include "content/hud/hud.hpp"
#include "content/world/scenery.hpp"
#include "engine/assets/assets.hpp"
#include "engine/assets/model.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision_mesh.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/instantiate.hpp"
#include "engine/scene/world.hpp"
#include "game/boat/boarding_point.hpp"
#include "game/boat/boat_controller.hpp"
#include "game/boat/boat_controls.hpp"
#include "game/boat/boat_spawner.hpp"
#include "game/globals/global_variables.hpp"
#include "game/locomotion/basic_behaviour.hpp"
#include "game/player/player_character.hpp"

namespace isles {
namespace {

// Beyond the hull on every side, so that a boat can be boarded from the dock and from the water.
constexpr float kBoardingReach = 3.5F;
// From the seat.
constexpr Vec3 kHelm{0.0F, 0.0F, 1.0F};
// AddBoarding also raises the sphere by this much, so it rests on the helm's origin and spans the
// heights from 0 to 1.4 above it.
constexpr float kHelmRadius = 0.7F;
// As shares of the hull's half width and half length.
constexpr Vec3 kShoulder{0.7F, 0.0F, 0.5F};
// The water volume begins at a swimmer's feet, which is below any keel.
constexpr Vec3 kWaterFeeler{0.0F, -1.0F, 0.0F};

// The buttons go on parts that the HUD already holds, while the manager that points to them goes
// on the given object. The HUD and the player's basicBehavior must therefore be in place before
// the boats are built.
BoatUIManager& AddControls(Object& object, PlayerCharacter& player) {
  const BoatParts& parts = object.world().Get<Hud>().boat;
  auto& controls = object.Add<BoatUIManager>();
  controls.buttonIn = &parts.board.object().Add<ButtonIn>();
  parts.board.OnClick(controls.buttonIn, &ButtonIn::ButtonPress);
  controls.buttonOut = &parts.leave.object().Add<ButtonOut>();
  parts.leave.OnClick(controls.buttonOut, &ButtonOut::ButtonPress);

  controls.buttonMove = &parts.steering->object().Add<ButtonMove>();
  controls.buttonMove->slider = parts.steering;
  controls.buttonMove->moveJoystick = player.basicBehavior->moveJoystick;
  controls.buttonMoveForward = &parts.forward.object().Add<MoveForwardButton>();
  controls.buttonMoveForward->player = &player;
  controls.buttonMoveForward->fan_image = &parts.forward.icon->object();
  return controls;
}

void ReadHandling(BoatController& boat, const DataNode& data) {
  boat.max_speed = data["max_speed"].As<float>();
  boat.acc_speed = data["acceleration"].As<float>();
  boat.dec_speed = data["coasting"].As<float>();
  boat.dec_speed_break = data["braking"].As<float>();
}

// Seat and rigging hang below the model, not directly below the boat, so they follow when the
// model alone is moved or tilted. This has to run before AddBoarding, which needs playerLocation.
void AddFigure(BoatController& boat, const Model& model) {
  boat.boat_model = &InstantiateNode(model, model.Node("model"), boat.object());
  boat.playerLocation = &InstantiateNode(model, model.Node("seat"), *boat.boat_model);
  const Mesh& rigging = model.MeshOf("rigging");
  MakeSeeThrough(InstantiateNode(model, model.Node("rigging"), *boat.boat_model), rigging);
}

// Foam streams from both shoulders too, for the camera is too close to see much of the wake.
void AddWake(BoatController& boat, const Bounds& hull) {
  const auto effect_at = [&boat](std::string_view name, float x, float z) {
    ParticleSystem& effect = AddEffect(boat.object(), name, Autoplay::kNo);
    effect.transform().SetLocalPosition({x, 0.0F, z});
    return &effect;
  };
  // A hull whose max is (2, 1, 6) gets its shoulders at x = -1.4 and x = 1.4, both at z = 3. One
  // side mirrors the other, which takes the hull to be centred on x = 0.
  const Vec3 shoulder = hull.max * kShoulder;
  boat.boat_effect_controller = &boat.object().Add<BoatEffectController>();
  boat.boat_effect_controller->boat_particles = {
      effect_at("wake", -shoulder.x, shoulder.z), effect_at("wake", shoulder.x, shoulder.z),
      effect_at("wake", 0.0F, hull.min.z), effect_at("bow_spray", 0.0F, hull.max.z)};
}

// Both mesh colliders use the same hull but start in different states: the convex, frictionless
// one is switched off. The body starts kinematic, so forces do not move the boat until that is
// lifted.
void AddBody(BoatController& boat, const std::shared_ptr<const CollisionMesh>& hull) {
  Object& object = boat.object();
  boat.selfRigid = &object.Add<RigidBody>();
  boat.selfRigid->SetKinematic(true);
  boat.selfRigid->use_gravity = false;
  boat.selfRigid->freeze_rotation = boat.selfRigid->freeze_height = true;
  boat.meshCollider = &object.Add<MeshCollider>(hull);
  boat.selfCollider = &object.Add<MeshCollider>(hull, /*convex=*/true);
  boat.selfCollider->SetFriction(0.0F);
  boat.selfCollider->SetEnabled(false);
  // A trigger detects overlap without pushing. This one reaches from 0.5 to 1.5 below the boat's
  // origin.
  object.Add<SphereCollider>(0.5F, kWaterFeeler).is_trigger = true;
}

void AddBoarding(BoatController& boat, const Bounds& hull, PlayerCharacter& player) {
  Object& around = boat.object().AddChild("boarding point");
  around.SetLayer(layers::kPlayerSensor);
  // The reach counts on both sides of an axis, hence twice: a hull of 4 by 2 by 10 gets a box of
  // 11 by 9 by 17.
  around.Add<BoxCollider>(hull.size() + 2.0F * kBoardingReach, hull.center()).is_trigger = true;
  auto& point = around.Add<BoatPlayerLocationCollider>();
  point.player = &player;
  point.boatController = &boat;

  Object& helm = boat.playerLocation->AddChild("helm");
  helm.transform().SetLocalPosition(kHelm);
  helm.SetLayer(layers::kInteractable);
  helm.tag = GlobalVariables::Tag_InteractableObject;
  helm.Add<SphereCollider>(kHelmRadius, kUp * kHelmRadius).is_trigger = true;
  helm.Add<BoatHandler>().playerLocationCollider = &point;
  boat.boatHandler = &helm;
}

BoatController& AddBoat(Object& parent, const DataNode& data, PlayerCharacter& player) {
  Object& object = parent.AddChild(data["id"].As<std::string>());
  object.tag = GlobalVariables::Tag_Boat;
  object.SetLayer(layers::kBoat);
  auto& boat = object.Add<BoatController>();
  // The id from the file serves as object name and as both entity fields, so two entries must not
  // share one.
  boat.Entity_Name = boat.Entity_Unique_ID = object.name;
  ReadHandling(boat, data);

  const auto& model = parent.world().Get<Assets>().Get<Model>(data["model"]);
  const auto hull = CollisionMeshOf(model.MeshOf("hull"));
  AddFigure(boat, model);
  AddWake(boat, hull->bounds());
  AddBody(boat, hull);
  AddBoarding(boat, hull->bounds(), player);
  return boat;
}

}  // namespace

BoatSpawner& BuildBoats(PlayerCharacter& player) {
  Object& root = player.world().AddRoot("Boats");
  BoatUIManager& controls = AddControls(root, player);
  auto& spawner = root.Add<BoatSpawner>();
  for (const DataNode& data : player.world().Get<Assets>().Data("data/boats.json").Items()) {
    BoatController& boat = AddBoat(root, data, player);
    boat.BoatUI = &controls;
    spawner.boats.push_back({.boat = &boat});
  }
  return spawner;
}

}  // namespace isles
