#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/world.hpp"

namespace isles {

class DynamicSkill;
class EntityBase;
class JoystickBase;
class SkillBaseObjectPart;
class WeaponObjectPart;
namespace ui {
class Text;
struct Sprite;
}  // namespace ui

// The verbs that skills are made of: see `game/combat/effects/`.
enum class SkillType {
  kDamage,
  kDamagePerSecond,
  kKnockback,
  kMoving,
  kThrowing,
  kCarrying,
  kStun
};

enum class HitboxType { None, Box, Sphere, Capsule };
enum class CapsuleAxis { X_Axis, Y_Axis, Z_Axis };

// The shape of a hitbox, in its part's space. A box uses `Size`, a sphere `Radius`, a capsule the
// last three.
struct ColliderProperties {
  Vec3 Center{0.0F};
  Vec3 Size{1.0F};
  float Radius = 0.5F;
  float Height = 1.0F;
  CapsuleAxis Direction = CapsuleAxis::Y_Axis;
};

// The numbers of one attack or skill, shared by all who own it. Each owner runs it through a
// `SkillBaseObjectPart` of its own. Times are seconds from the start of a run, and
// end <= full end <= end of the delay.
class SkillBase {
 public:
  // What analytics calls it.
  std::string name;
  // What the player reads.
  std::string skill_name;
  const ui::Sprite* skill_icon = nullptr;
  // The weapon mastery that unlocks its button.
  int skill_level_unlock = 0;
  // Times the weapon's damage.
  float damage_modifier = 1.0F;
  float skill_cooldown = 0.0F;
  int skill_mana_cost = 0;

  bool isNormalComboAttack = false;
  bool isCanDestroyTree = false;
  bool isSkillAttachWithBody = true;
  // Runs while its button is held, can be steered, and cools down from its full end.
  bool isCastingSkill = false;
  // Leaves the owner free to move, and gives way to any other skill.
  bool isSkillCanUseWhenMove = false;
  bool isCanRotateWhenSkill = false;

  HitboxType hitboxType = HitboxType::None;
  ColliderProperties collider_properties;
  // The hitbox also reports those who leave it.
  bool isHitContinuous = false;
  // The kind switches its hitbox on by itself.
  bool is_custom_time_start_hitbox = false;
  // When the hitbox comes on; never, if 0.
  float delay_start_useskill_time = 0.0F;
  // For how long; if 0, for the full run and the linger time.
  float hitbox_end_time = 0.0F;

  // Other skills and movement are allowed again.
  float animation_end_time = 0.0F;
  // The skill is over, and a queued press starts.
  float animation_fullEnd_time = 0.0F;
  // The follow-through is over, unless walking has cut it short.
  float animation_delayFullEnd_time = 0.0F;
  // The length of the bonus phase, in which a cancelled run slides out.
  float more_time_animation = 0.0F;
  // The length of the linger phase, in which something thrown flies on.
  float more_time_during_skill = 0.0F;
  // If not 0, from when a second press of this skill is queued.
  float blend_out_time = 0.0F;

  Prefab<SkillBaseObjectPart> skill_holding_object;
  std::vector<SkillType> skill_types;

  // The effects that its kind uses.
  std::span<const SkillType> GetSkillTypes() const { return skill_types; }

  // Makes `entity` a part for this skill. All but the entity may be null.
  SkillBaseObjectPart& InitSkillObject(EntityBase& entity, JoystickBase* skillJoystick,
                                       ui::Text* cooldownText, Object* cooldownCover,
                                       WeaponObjectPart* weapon) const;

  // A press: if the part accepts it, the run starts in the next frame. Only a press that names its
  // button can be queued. The caller starts this on a component of its own; if that cuts it off,
  // the part is left as if it had not been pressed. A null part does nothing.
  static Routine UseSkill(SkillBaseObjectPart* skill_object, bool isPlayAnim, bool isCrossfade,
                          DynamicSkill* player_skill_button);
};

}  // namespace isles
