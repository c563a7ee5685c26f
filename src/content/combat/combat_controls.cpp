/*
 * Puts the game's combat components on the HUD's ready-made parts and links them with the player.
 * The helpers build on one another: one joins a button to a joystick, the next adds a skill stick,
 * and a third adds the level lock. The hotbar comes last because its slots receive the buttons
 * made before it. The camera rig must exist by then, since the attack and lock buttons copy the
 * player's virtual_cameras.
 */
#include "content/combat/combat_controls.hpp"

#include <array>

#include "content/hud/hud.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "game/camera/lock_buttons.hpp"
#include "game/combat/weapons/weapon_slot_ui.hpp"
#include "game/controls/dynamic_skill.hpp"
#include "game/controls/near_player_attack.hpp"
#include "game/controls/player_attack_joystick.hpp"
#include "game/controls/skill_arrow_direction.hpp"
#include "game/controls/variable_joystick.hpp"
#include "game/globals/layers.hpp"
#include "game/player/player_character.hpp"

namespace isles {
namespace {

// In centimetres.
constexpr Vec2 kArrowSize{130.0F, 390.0F};
// From the player's origin to the arrow's tail. The picture's centre lies at 45 + 390 / 2 = 240,
// so the arrow runs from 45 to 435.
constexpr float kArrowGap = 45.0F;
// Keeps the arrow slightly above the player's origin, so that it does not share a plane with flat
// ground there.
constexpr float kArrowLift = 0.08F;

SkillArrowDirection& AddAimArrow(Object& player) {
  auto& canvas = ui::AddWorldCanvas(player, "aim arrow", {});
  canvas.transform().SetLocalPosition(kUp * kArrowLift);
  ui::Image& picture = widgets::AddPicture(
      canvas.object(), "aim_arrow", ui::Centered({kArrowGap + kArrowSize.y / 2, 0}, kArrowSize));
  // The sprite points up.
  picture.transform().SetLocalEuler({0.0F, 0.0F, -90.0F});
  // The component sits on the canvas, whose origin is above the player's, so turning that object
  // swings the arrow around the player and not about its own middle. The HUD hider looks for the
  // picture among its children.
  return canvas.object().Add<SkillArrowDirection>();
}

// Button and stick end up pointing at each other, through childHud_joystick and skillDynamic. The
// stick comes in as the base type, so that the skill sticks and the attack stick can share this
// wiring.
DynamicSkill& AddSkillButton(PlayerCharacter& player, const SkillButtonParts& parts,
                             Joystick& stick) {
  auto& button = parts.place->Add<DynamicSkill>();
  button.entityUsingSkill = &player;
  button.childHud_joystick = &stick;
  button.skill_icon = parts.icon;
  button.skill_cd_uiText = parts.cooldown_text;
  button.cooldownCover = parts.cooldown_cover;
  stick.PlayerJoystickObject = parts.stick;
  stick.background = parts.background;
  stick.range = parts.range;
  stick.handle = parts.handle;
  stick.entityControlJoystick = &player;
  stick.skillDynamic = &button;
  return button;
}

DynamicSkill& AddSkillStick(PlayerCharacter& player, const SkillButtonParts& parts) {
  auto& stick = parts.stick->Add<VariableJoystick>();
  stick.tween_effect = parts.tween_effect;
  stick.skill_effect = parts.skill_effect;
  stick.attack_effect = parts.attack_effect;
  return AddSkillButton(player, parts, stick);
}

DynamicSkill& AddLockableSkillStick(PlayerCharacter& player, const SkillButtonParts& parts) {
  DynamicSkill& button = AddSkillStick(player, parts);
  button.lockedObject = parts.locked;
  button.locked_black_img = parts.locked_cover;
  button.redround = parts.locked_ring;
  button.level_require_txt = parts.locked_level;
  button.range_object = &parts.range->object();
  // The same stick as childHud_joystick, so the two fields must change together.
  button.button_function = button.childHud_joystick;
  return button;
}

DynamicSkill& AddAttackStick(PlayerCharacter& player, const Hud& hud, const DataNode& auto_target) {
  const SkillButtonParts& parts = hud.attack;
  auto& stick = parts.stick->Add<PlayerAttackJoystick>();
  stick.tween_effect = parts.tween_effect;
  stick.attack_effect = parts.attack_effect;
  DynamicSkill& button = AddSkillButton(player, parts, stick);
  button.IsNormalAttack = true;
  parts.stick->Add<AttackEnemyButtonClick>().selectAndLockTarget = player.virtual_cameras;

  // The picker lives on the player and not on the HUD. It and the stick refer to each other, and
  // the lock button below uses the same picker, which is why all three are set up together.
  auto& picker = player.object().Add<NearPlayerAttack>();
  picker.player = &player;
  picker.joystick = &stick;
  picker.normal_attack = &button;
  picker.EnemyLayerMask = layers::kEnemyMask;
  picker.near_range = auto_target["range"].As<float>();
  picker.too_close_range = auto_target["too_close"].As<float>();
  stick.nearPlayerAttack = &picker;

  auto& lock = hud.lock_button.object().Add<LookForwardCameraButton>();
  lock.selectAndLockTarget = player.virtual_cameras;
  lock.nearPlayerAttack = &picker;
  return button;
}

WeaponSlotUIManager& AddHotbar(PlayerCharacter& player, const Hud& hud,
                               const SkillButtons& buttons) {
  auto& hotbar = hud.weapons->Add<WeaponSlotUIManager>();
  // Pointers to the manager's three fields, so that the loop can fill them by index: i = 1 writes
  // slotSecond. The HUD must offer at least three weapon slots, or at() throws.
  const std::array slots{&hotbar.slotFirst, &hotbar.slotSecond, &hotbar.slotThird};
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const WeaponSlotParts& parts = hud.weapon_slots.at(i);
    auto& slot = parts.place->Add<WeaponSlotUI>();
    // Counted from zero, so slotFirst has number 0.
    slot.slot_number = static_cast<int>(i);
    slot.weaponSlotUIManager = &hotbar;
    slot.playerCharacter = &player;
    slot.ui_weapon_mastery = hud.mastery;
    slot.buttons = buttons;
    slot.childHud_button = &parts.button.object();
    slot.image_selected = parts.selected;
    slot.weapon_icon = parts.button.icon;
    parts.button.OnClick(&slot, &WeaponSlotUI::WeaponUIClick);
    *slots.at(i) = &slot;
  }
  return hotbar;
}

}  // namespace

PlayerSkillButtonManager& BuildCombatControls(PlayerCharacter& player,
                                              const DataNode& auto_target) {
  const Hud& hud = player.world().Get<Hud>();
  player.skillArrow = &AddAimArrow(player.object());
  player.SkillUIObject = hud.skills;
  player.WeaponUIObject = hud.weapons;
  player.dash_dynamic_skill = &AddSkillStick(player, hud.dash);
  // Read back from the button, where AddSkillButton stored it, so this line must follow the one
  // above.
  player.dash_joystick = player.dash_dynamic_skill->childHud_joystick;

  auto& buttons = hud.skills->Add<PlayerSkillButtonManager>();
  buttons.attack_btn = &AddAttackStick(player, hud, auto_target);
  buttons.first_skill_btn = &AddLockableSkillStick(player, hud.first_skill);
  buttons.second_skill_btn = &AddLockableSkillStick(player, hud.second_skill);
  // The buttons are asked for after the three assignments above, so the slots do not receive them
  // unset.
  player.weaponSlotUIManager = &AddHotbar(player, hud, buttons.buttons());
  return buttons;
}

}  // namespace isles
