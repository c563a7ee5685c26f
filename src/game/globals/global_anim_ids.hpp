/*
 * Turns the names of animator parameters and states into integer constants at compile time, so
 * that game code hands the animator an id instead of a string. In the entity code, parameter ids
 * go to SetBool and SetFloat, and state ids to CrossFade. Despite their names, the members are
 * values and are used without parentheses. The compiler can't check a name against the
 * controllers, so a rename has to be made on both sides.
 */
#pragma once

#include "engine/core/name_hash.hpp"

namespace isles {

// The animator parameters and states that the code drives. The names are the contract with the
// controllers in assets/animation.
struct GlobalAnimIDs {
  // The quoted string is what has to match the controller; the constant's own name is free to
  // differ, as it does here.
  static constexpr int GetParamIDHorizontal = HashName("H");
  static constexpr int GetParamIDVertical = HashName("V");
  static constexpr int GetParamIDEndSkill = HashName("EndSkillAnimation");
  static constexpr int GetParamIDIsFullEndDelay = HashName("IsFullEndDelay");
  static constexpr int GetParamIDGrounded = HashName("Grounded");
  // LeaveWater sets this to false, also on respawn, so that a figure that died in the water does
  // not come back swimming.
  static constexpr int GetParamIDInWater = HashName("InWater");
  // Written with kRunningAnimationSpeed when a knockback begins.
  static constexpr int GetParamIDSpeed = HashName("Speed");
  static constexpr int GetParamIDJump = HashName("Jump");
  static constexpr int GetParamIDIsPlayingInWaterAnimator = HashName("IsPlayingInWaterAnimator");
  // This name starts with a small letter, unlike "IsFullEndDelay" above; keep the spelling of each
  // as it stands.
  static constexpr int GetParamIDIsDoneRollKick = HashName("isDoneRollKick");
  static constexpr int GetParamIDIsPressMove = HashName("isPressingMove");
  static constexpr int GetParamIDIsChangeWeaponInWater = HashName("isChangeWeaponInWater");

  // From here on the names are states, not parameters.
  static constexpr int GetAnimIDChestOpen = HashName("chest_open");
  static constexpr int GetAnimIDChestClose = HashName("chest_close");
  static constexpr int GetAnimIDChestOpenClose = HashName("chest_open_close");
  static constexpr int GetAnimIDIdle = HashName("Idle");
  static constexpr int GetAnimIDJumpStart = HashName("jump_start");
  static constexpr int GetAnimIDDoubleJump = HashName("double_jump");
  static constexpr int GetAnimIDLeftDash = HashName("left_dash");
  static constexpr int GetAnimIDRightDash = HashName("right_dash");
  // In these four dash names the last digit gives the side: 1 is left and 2 is right.
  static constexpr int GetAnimIDDashToLeftDash = HashName("dash2dash1");
  static constexpr int GetAnimIDDashToRightDash = HashName("dash2dash2");
  static constexpr int GetAnimIDIdle2LeftDash = HashName("idle2dash1");
  static constexpr int GetAnimIDIdle2RightDash = HashName("idle2dash2");
  static constexpr int GetAnimIDRollKick = HashName("roll_kick");
  // The ids of a combo can't be counted on to be consecutive, so the next attack needs its own
  // constant and not the previous id plus one.
  static constexpr int GetAnimIDHandCombatAtk1 = HashName("hand_cb_atk1");
  static constexpr int GetAnimIDHandCombatAtk2 = HashName("hand_cb_atk2");
  static constexpr int GetAnimIDHandCombatAtk3 = HashName("hand_cb_atk3");
  static constexpr int GetAnimIDHandCombatAtk4 = HashName("hand_cb_atk4");
  // For skills the constant gives the slot and the string gives the move, so putting another move
  // in a slot changes just the string.
  static constexpr int GetAnimIDHandCombatSkill1 = HashName("QuickTackle");
  static constexpr int GetAnimIDHandCombatSkill2 = HashName("GroundSmash");
  static constexpr int GetAnimIDSwordCutlassAtk1 = HashName("sword_cutlass_atk1");
  static constexpr int GetAnimIDSwordCutlassAtk2 = HashName("sword_cutlass_atk2");
  static constexpr int GetAnimIDSwordCutlassAtk3 = HashName("sword_cutlass_atk3");
  static constexpr int GetAnimIDSwordCutlassAtk4 = HashName("sword_cutlass_atk4");
  static constexpr int GetAnimIDSwordCutlassSkill1 = HashName("QuietRush");
  static constexpr int GetAnimIDSwordCutlassSkill2 = HashName("AirSlash");
  static constexpr int GetAnimIDSwordDualKatanaAtk1 = HashName("sword_dualkatana_atk1");
  static constexpr int GetAnimIDSwordDualKatanaAtk2 = HashName("sword_dualkatana_atk2");
  static constexpr int GetAnimIDSwordDualKatanaAtk3 = HashName("sword_dualkatana_atk3");
  static constexpr int GetAnimIDSwordDualKatanaAtk4 = HashName("sword_dualkatana_atk4");
  static constexpr int GetAnimIDSwordDualKatanaSkill1 = HashName("Whirlwind");
  static constexpr int GetAnimIDSwordDualKatanaSkill2 = HashName("Tornado");
  static constexpr int GetAnimIDCutlass2HandCB = HashName("Cutlass2HandCombat");
  static constexpr int GetAnimIDCutlass2Idle = HashName("Cutlass2Idle");
  static constexpr int GetAnimIDHandCB2Cutlass = HashName("HandCombat2Cutlass");
  // Here and in the next line the state itself is spelled "HandCB"; the cutlass and dual sword
  // changes spell it "HandCombat".
  static constexpr int GetAnimIDHandCB2Normal = HashName("HandCB2Normal");
  static constexpr int GetAnimIDNormal2HandCB = HashName("Normal2HandCB");
  static constexpr int GetAnimIDDual2Idle = HashName("Dual2Idle");
  static constexpr int GetAnimIDDual2HandCB = HashName("DualSword2HandCombat");
  static constexpr int GetAnimIDHandCB2Dual = HashName("HandCombat2DualSword");
  // The constant says Idle where the state says "Relax".
  static constexpr int GetAnimIDIdle2DualSword = HashName("Relax2DualSword");
  static constexpr int GetAnimIRocket1 = HashName("MissileFist");
  static constexpr int GetAnimIRocket2 = HashName("AirStrike");
  static constexpr int GetAnimIRocket3_1 = HashName("RocketCrash");
  // The space and digit belong to the state's name, and the digit runs two behind the constant:
  // 3_2 is "RocketCrash 0" and 3_4 is "RocketCrash 2".
  static constexpr int GetAnimIRocket3_2 = HashName("RocketCrash 0");
  static constexpr int GetAnimIRocket3_3 = HashName("RocketCrash 1");
  static constexpr int GetAnimIRocket3_4 = HashName("RocketCrash 2");
  static constexpr int GetAnimIDSpin1 = HashName("RazorWind");
  static constexpr int GetAnimIDSpin2 = HashName("TornadoAssault");
  static constexpr int GetAnimIDSpin3 = HashName("AirSlasher");
  static constexpr int GetAnimIDKingGorilla1 = HashName("Slamp");
  // Also serves a blow with no side, since EntityDamaged takes the right-hand state just for
  // DamageSide::Right.
  static constexpr int GetAnimIDGotLeftHit = HashName("L_Hit");
  static constexpr int GetAnimIDGotRightHit = HashName("R_Hit");
  // The body is hidden 0.8 s after this state is entered, so anything later in the animation is
  // not seen.
  static constexpr int GetAnimIDDie = HashName("Die");
};

// What the "Speed" parameter holds for a figure that runs.
inline constexpr float kRunningAnimationSpeed = 5.0F;

}  // namespace isles
