/*
 * Assembles the camera objects under one root and ties them together through a
 * SelectAndLockTarget, the hub. The order of the steps matters, because later ones read what
 * earlier ones stored in the hub: the combat cameras need the main camera's brain and rotation
 * zone, the pivot needs the touch router, and the orbit camera needs the pivot. The lock icons and
 * the search ring are made last and start hidden.
 */
#include "content/camera/camera_rig.hpp"

#include "content/camera/virtual_cameras.hpp"
#include "content/effects/camera_aids.hpp"
#include "content/hud/hud.hpp"
#include "content/world/islands.hpp"
#include "engine/assets/assets.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/camera/camera_brain.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "game/analytics/track_design.hpp"
#include "game/camera/camera_rotation_zone.hpp"
#include "game/camera/camera_touching_raycast_update.hpp"
#include "game/camera/fixed_head_pos.hpp"
#include "game/camera/rotate_head_pos.hpp"
#include "game/camera/select_and_lock_target.hpp"
#include "game/camera/third_person_orbit_cam.hpp"
#include "game/player/player_character.hpp"

namespace isles {
namespace {

// Side of the square icon. The hard lock's is a third larger than the soft lock's, 112 against 84.
constexpr float kHardLockSize = 112.0F;
constexpr float kSoftLockSize = 84.0F;

Camera& AddMainCamera(SelectAndLockTarget& hub, const DataNode& data) {
  Object& object = hub.object().AddChild("main camera");
  object.Add<CameraBrain>().blend_seconds = data["blend_seconds"].As<float>();
  hub.cam = &object.Add<ThirdPersonOrbitCam>();
  hub.cam->selectAndLockTarget = &hub;
  // Sound is heard from where the camera is, not from where the player stands.
  hub.world().Get<AudioMixer>().SetListener(object);

  hub.cameraRotationZone = &object.Add<CameraRotationZone>();
  hub.cameraRotationZone->main_camera = &object;
  hub.cameraRotationZone->player = &hub.player->object();
  return object.Add<Camera>();
}

// Copies the player's fixed_head_pos and the hub's router, so both must be set by now; a router
// assigned to the hub afterwards would not reach the pivot.
RotateHeadPos& AddPivot(SelectAndLockTarget& hub, const DataNode& orbit) {
  auto& pivot = hub.object().AddChild("pivot").Add<RotateHeadPos>();
  pivot.player = hub.player;
  pivot.fixedHeadPos = hub.player->fixed_head_pos;
  pivot.cameraTouchingRaycastUpdate = hub.cameraTouchingRaycastUpdate;
  // Pitch alone comes from the file; yaw and roll start at zero.
  pivot.RotateHead(FromEuler({orbit["start_pitch"].As<float>(), 0.0F, 0.0F}));
  return pivot;
}

ui::RectTransform& AddLockIcon(World& world, std::string_view sprite, float size) {
  ui::Image& icon =
      widgets::AddPicture(*world.Get<Hud>().markers, sprite, ui::Centered({0, 0}, Vec2(size)));
  icon.object().SetActive(false);
  return icon.rect();
}

// A hidden ring on the ground, one metre across.
Object& AddSearchRange(Object& rig) {
  // The canvas is 100 units wide at a scale of 1/100, which makes the ring one metre across.
  // Scaling the returned object by 6 thus gives a ring six metres across.
  constexpr float kUnitsPerMetre = 100.0F;
  Object& range = rig.AddChild("search range");
  auto& canvas = ui::AddWorldCanvas(range, "ring", Vec2(kUnitsPerMetre), 1.0F / kUnitsPerMetre);
  // Without the depth test, uneven ground cannot hide parts of the ring.
  canvas.depth_test = false;
  canvas.transform().SetLocalEuler({90.0F, 0.0F, 0.0F});
  widgets::AddPicture(canvas.object(), "ring").color = Rgb(0xFF4030, 0.35F);
  range.SetActive(false);
  return range;
}

}  // namespace

void BuildCameraRig(PlayerCharacter& player, VariableJoystick& move_stick, InteractZone& zone) {
  World& world = player.world();
  const DataNode data = world.Get<Assets>().Data("data/cameras.json");
  Object& rig = world.AddRoot("camera rig");
  auto& hub = rig.Add<SelectAndLockTarget>();
  hub.player = &player;
  player.virtual_cameras = &hub;

  Camera& camera = AddMainCamera(hub, data);
  player.depthCapture = &AddDepthCapture(camera, *world.Get<Islands>().sea);

  auto& router = rig.Add<CameraTouchingRaycastUpdate>();
  router.selectAndLockTarget = &hub;
  router.interactZone = &zone;
  router.moveJoystick = &move_stick;
  router.cameraTransparentObject = &AddSeeThroughVolume(camera.object(), hub);
  router.on_enemy_tapped.Add(
      &rig.Add<TrackDesign>(ButtonName::enemy_click_select, ScreenName::player_hud),
      &TrackDesign::LogEventTrack);
  // Has to come before AddPivot, which reads this field.
  hub.cameraTouchingRaycastUpdate = &router;

  router.cameraTransparentObject->aim = &player.fixed_head_pos->transform();
  hub.rotateHeadPos = &AddPivot(hub, data["orbit"]);
  hub.main_cam = &AddOrbitCamera(hub, data);
  // Both are built from the same settings, so one can take over from the other without a change in
  // framing values.
  hub.combat_dual_cameras = {&AddCombatCamera(hub, data), &AddCombatCamera(hub, data)};
  hub.hardLock = &AddLockIcon(world, "lock_hard", kHardLockSize);
  hub.softLock = &AddLockIcon(world, "lock_soft", kSoftLockSize);
  hub.visualizeSearchBox = &AddSearchRange(rig);
}

}  // namespace isles
