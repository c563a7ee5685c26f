/*
 * Builds the player's root object and connects it to the HUD and the camera. PlayerCharacter is
 * the hub: each step stores pointers to what it made there, and later steps pick them up.
 * Locomotion has to be added before the stick and the jump button are tied, because both are tied
 * to its behaviours. The camera rig comes last, as it takes the finished player, the stick and the
 * interact zone. The HUD must already be in the world.
 */
#include "content/player/player_body.hpp"

#include "content/audio/sounds.hpp"
#include "content/camera/camera_rig.hpp"
#include "content/effects/effects.hpp"
#include "content/hud/hud.hpp"
#include "engine/animation/animator.hpp"
#include "engine/assets/assets.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/character_mover.hpp"
#include "engine/render/instantiate.hpp"
#include "engine/scene/world.hpp"
#include "game/audio/land_type.hpp"
#include "game/camera/fixed_head_pos.hpp"
#include "game/camera/select_and_lock_target.hpp"
#include "game/controls/variable_joystick.hpp"
#include "game/globals/global_variables.hpp"
#include "game/locomotion/basic_behaviour.hpp"
#include "game/locomotion/move_behaviour.hpp"
#include "game/player/player_character.hpp"
#include "game/world/interact_zone.hpp"

namespace isles {
namespace {

// A fixed point, for the view would bob with the head's bone.
constexpr Vec3 kHead{0.0F, 1.5F, 0.0F};
// Where a stroke meets the water.
constexpr Vec3 kStrokeReach{0.4F, 0.0F, 0.7F};
constexpr float kShadowRadius = 0.65F;
constexpr float kInteractRadius = 4.0F;
constexpr float kTurnDegreesPerFrame = 16.0F;

// Keeps its object on the sea's surface, however deep a swimmer has come to float.
class AtSeaLevel final : public Component {
  // The object hangs under the player and would sink along with a swimmer, so its world position
  // is corrected on every frame. Dropping the height means that the sea's surface lies at height
  // zero.
  void OnFrame() override { transform().SetPosition(Flat(transform().position())); }
};

// Makes an empty object that serves as a marker. The position is in the parent's space, so the
// point moves and turns with the parent.
Object& AddPoint(Object& parent, std::string name, const Vec3& position) {
  Object& point = parent.AddChild(std::move(name));
  point.transform().SetLocalPosition(position);
  return point;
}

// The model is a child, while the animator goes on the player's own object.
void AddFigure(PlayerCharacter& player) {
  Object& object = player.object();
  Object& model = InstantiateModel("models/cast/player.glb", object);
  player.player_body = &model;
  player.fixed_head_pos = &AddPoint(object, "head point", kHead).Add<FixedHeadPos>();

  auto& assets = object.world().Get<Assets>();
  player.animator = &object.Add<Animator>(assets.Get<AnimatorController>("animation/normal.json"));
  // Only loaded and kept here; the animator starts on the normal controller, and the idle one is
  // at hand for a later switch.
  player.idle_controller = &assets.Get<AnimatorController>("animation/idle.json");
  // Without kNo the effect would start as soon as the body is built.
  player.spawn_particle = &AddEffect(object, "spawn", Autoplay::kNo);
  AddShadow(object, kShadowRadius);
}

void AddSounds(PlayerCharacter& player) {
  Object& sounds = player.object().AddChild("sounds");
  player.player_sound_player = &AddPlayerSounds(sounds);
  player.player_hit_sound_player = &AddPlayerHitSounds(sounds);
  player.currentPlayerLandType = &player.object().Add<PlayerLandTypeDetector>();
}

// The effects form two groups: those under "waterline" travel with the player, and the puffs hang
// under a root of their own.
void AddMovementEffects(MoveBehaviour& move) {
  Object& waterline = move.object().AddChild("waterline");
  waterline.Add<AtSeaLevel>();
  move.water_idle = &AddEffect(waterline, "swim_ripple").object();
  // The ripple is made with autoplay left as it is, so it is held back by switching off its whole
  // object and not by stopping the effect.
  move.water_idle->SetActive(false);
  // Mirrors the reach across the body: (0.4, 0, 0.7) becomes (-0.4, 0, 0.7). Both points hang
  // under the waterline, so they stay at sea level too.
  move.offset_left = &AddPoint(waterline, "left stroke", kStrokeReach * Vec3(-1.0F, 1.0F, 1.0F));
  move.offset_right = &AddPoint(waterline, "right stroke", kStrokeReach);

  // These stay behind where they were played.
  Object& loose = move.world().AddRoot("player's puffs");
  // Each side has its own instance, so a stroke on the right can begin while the left one is still
  // fading.
  move.water_left = &AddEffect(loose, "swim_stroke", Autoplay::kNo);
  move.water_right = &AddEffect(loose, "swim_stroke", Autoplay::kNo);
  move.dust_particle = &AddEffect(loose, "dust", Autoplay::kNo);
  move.water_dust_particle = &AddEffect(loose, "splash", Autoplay::kNo);
}

// The player points at both behaviours and each points back through source_entity, so both
// directions must be set before either is used.
void AddLocomotion(PlayerCharacter& player) {
  Object& object = player.object();
  player.characterController = &object.Add<CharacterMover>();
  player.basicBehavior = &object.Add<BasicBehaviour>();
  player.basicBehavior->source_entity = &player;
  player.basicBehavior->turnSmoothing = kTurnDegreesPerFrame;
  player.moveBehaviour = &object.Add<MoveBehaviour>();
  player.moveBehaviour->source_entity = &player;
  AddMovementEffects(*player.moveBehaviour);
}

// The stick's component goes on the HUD's touch zone, not on the player, who only gets a pointer
// to it.
VariableJoystick& AddMoveStick(const MoveStickParts& parts) {
  auto& stick = parts.zone->Add<VariableJoystick>();
  stick.isMovingJoystick = true;
  stick.PlayerJoystickObject = parts.zone;
  stick.background = parts.background;
  stick.handle = parts.handle;
  stick.normal_handle = parts.normal_handle;
  stick.holding_handle = parts.holding_handle;
  return stick;
}

InteractZone& AddInteractZone(Object& player) {
  Object& zone = player.AddChild("interact zone");
  zone.SetLayer(layers::kInteractZone);
  // A trigger notices what enters it without blocking anyone's way. The centre is one unit above
  // the player's origin, so at the height of the origin the sphere reaches about 3.87 and not the
  // full 4.
  zone.Add<SphereCollider>(kInteractRadius, kUp).is_trigger = true;
  return zone.Add<InteractZone>();
}

}  // namespace

PlayerCharacter& BuildPlayerBody(World& world) {
  Object& object = world.AddRoot("Player");
  object.tag = GlobalVariables::Tag_Player;
  object.SetLayer(layers::kPlayer);
  auto& player = object.Add<PlayerCharacter>();
  AddFigure(player);
  AddSounds(player);
  AddLocomotion(player);

  const Hud& hud = world.Get<Hud>();
  VariableJoystick& stick = AddMoveStick(hud.move_stick);
  player.basicBehavior->moveJoystick = &stick;
  // Tied to the press and not to the click, so the jump comes as the button goes down and does not
  // wait for the release.
  hud.jump_button.control->on_press.Add(player.moveBehaviour, &MoveBehaviour::Jump);
  BuildCameraRig(player, stick, AddInteractZone(object));
  return player;
}

}  // namespace isles
