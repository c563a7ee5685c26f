/*
 * Builds the orbit camera and the combat cameras as children of the hub's object. A shared
 * template adds the virtual camera, noise and shake, and the two public functions add the parts
 * that move and frame the view. The orbit camera's target is the hub's pivot; a combat camera's
 * target is a group made for it, with the player as first member. The hub's player, pivot, main
 * camera and rotation zone are read at once, so they must be set beforehand.
 */
#include "content/camera/virtual_cameras.hpp"

#include "engine/camera/camera_brain.hpp"
#include "engine/camera/camera_noise.hpp"
#include "engine/camera/group_composer.hpp"
#include "engine/core/data.hpp"
#include "game/camera/combat_dual_camera.hpp"
#include "game/camera/combat_dual_group.hpp"
#include "game/camera/fixed_head_pos.hpp"
#include "game/camera/rotate_head_pos.hpp"
#include "game/camera/select_and_lock_target.hpp"
#include "game/camera/third_person_orbit_cam.hpp"
#include "game/globals/layers.hpp"
#include "game/player/player_character.hpp"

namespace isles {
namespace {

// Kind needs the fields selfVCamera and cameraShake, which are linked here to the parts on the
// same object. The field of view and lowest height stand at the top level of the file, so callers
// pass the whole of it and not their own section.
template <typename Kind>
Kind& AddVirtualCamera(Object& object, Object& target, const DataNode& data) {
  auto& camera = object.Add<VirtualCamera>();
  camera.follow = camera.look_at = &target;
  camera.field_of_view = data["field_of_view"].As<float>();
  // Props turn see-through instead of pushing the camera about.
  camera.obstacle_layers = MaskOf(layers::kGround);
  camera.min_height = data["lowest_height"].As<float>();
  object.Add<CameraNoise>();

  auto& kind = object.Add<Kind>();
  kind.selfVCamera = &camera;
  kind.cameraShake = &object.Add<CameraShake>();
  return kind;
}

CombatDualGroup& AddGroup(SelectAndLockTarget& hub, const DataNode& data) {
  Object& object = hub.object().AddChild("combat group");
  auto& group = object.Add<CombatDualGroup>();
  const auto radius = data["member_radius"].As<float>();
  group.selfTargetGroup = &object.Add<TargetGroup>();
  // The second place has its weight and radius but no target yet, so filling in the object
  // completes it.
  group.selfTargetGroup->members = {{&hub.player->object(), 1.0F, radius}, {nullptr, 1.0F, radius}};

  // The file gives the left offset, and a side of -1 mirrors it: (1.5, 0.4, -2) becomes (-1.5,
  // 0.4, -2). Both markers of a pair carry the same object name, so tell them apart by the group's
  // fields.
  const auto marker = [&](const char* name, float side) {
    Object& place = object.AddChild(name);
    place.transform().SetLocalPosition(data[name].As<Vec3>() * Vec3(side, 1.0F, 1.0F));
    return &place;
  };
  group.left_offset_transform = marker("shoulder_offset", 1.0F);
  group.right_offset_transform = marker("shoulder_offset", -1.0F);
  group.sub_left_offset = marker("wide_offset", 1.0F);
  group.sub_right_offset = marker("wide_offset", -1.0F);
  group.mid_offset = marker("middle_offset", 1.0F);
  return group;
}

}  // namespace

MainVirtualCamera& AddOrbitCamera(SelectAndLockTarget& hub, const DataNode& data) {
  const DataNode orbit = data["orbit"];
  Object& object = hub.object().AddChild("orbit camera");
  auto& body = object.Add<ThirdPersonFollow>();
  body.camera_distance = orbit["distance"].As<float>();
  body.focus_offset = orbit["focus_offset"].As<Vec3>();
  body.damping = orbit["damping"].As<Vec3>();
  body.distance_damping = orbit["zoom_damping"].As<float>();

  auto& camera = AddVirtualCamera<MainVirtualCamera>(object, hub.rotateHeadPos->object(), data);
  // Set for this camera alone; the combat cameras keep the priority that a VirtualCamera starts
  // with.
  camera.selfVCamera->priority = 1;
  return camera;
}

CombatDualCamera& AddCombatCamera(SelectAndLockTarget& hub, const DataNode& data) {
  const DataNode combat = data["combat"];
  CombatDualGroup& group = AddGroup(hub, combat);
  Object& object = hub.object().AddChild("combat camera");
  object.Add<Transposer>().damping = combat["damping"].As<Vec3>();
  auto& camera = AddVirtualCamera<CombatDualCamera>(object, group.object(), data);

  auto& composer = object.Add<GroupComposer>();
  composer.tilt = combat["tilt"].As<float>();
  composer.aim_damping = combat["aim_damping"].As<float>();
  composer.dolly_damping = combat["dolly_damping"].As<float>();
  composer.maximum_distance = combat["maximum_distance"].As<float>();

  // The camera follows and looks at the group, but its subject is the player's head position.
  camera.selfVCamera->subject = &hub.player->fixed_head_pos->object();
  camera.cameraBrain = &hub.cam->object().Get<CameraBrain>();
  camera.combat_dual_group = &group;
  camera.selectAndLockTarget = &hub;
  camera.cameraRotationZone = hub.cameraRotationZone;
  camera.curve = Curve::Read(combat["dolly_curve"]);
  camera.curve_group_framing = Curve::Read(combat["framing_curve"]);
  camera.curve_weight = Curve::Read(combat["weight_curve"]);
  return camera;
}

}  // namespace isles
