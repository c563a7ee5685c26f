/*
 * Reads one entry of the skill data into a SkillBase, together with a template that later builds
 * the skill's part on whoever uses it. ReadSkill fills in the plain numbers, traits, times and
 * hitbox first, then looks up the kind, which supplies both the part's builder and the skill's
 * types. PartTemplate packs these into a function that makes a child object with a layer, a
 * hitbox, the part and its effect. The last two checks refuse fields that do not fit the kind, so
 * they have to follow the lookup.
 */
#include "content/combat/skill_builder.hpp"

#include <algorithm>
#include <array>
#include <concepts>
#include <string>
#include <vector>

#include "content/effects/effects.hpp"
#include "engine/assets/named_file.hpp"
#include "engine/particles/effect.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/sprite.hpp"
#include "game/combat/enemies/boss_skills.hpp"
#include "game/combat/skills/dash.hpp"
#include "game/combat/skills/hand_combat.hpp"
#include "game/combat/skills/hitbox_collider.hpp"
#include "game/combat/skills/rocket_fruit.hpp"
#include "game/combat/skills/spin_fruit.hpp"
#include "game/combat/skills/swords.hpp"
#include "game/globals/layers.hpp"

namespace isles {
namespace {

using PartBuilder = SkillBaseObjectPart& (*)(Object&, const DataNode&);

// One row of the table in KindNamedBy. The types are more than labels: RefuseUnusedFields decides
// by them which fields an entry may have.
struct SkillKind {
  PartBuilder add_part;
  std::vector<SkillType> types;
};

// The name of the effect that a field gives, once its file has loaded.
std::string EffectNamedBy(const DataNode& field) {
  return LoadedName<Effect>(World::Current().Get<Assets>(), field, "effects/{}.json");
}

// An effect that stays where it was played while its player moves on.
ParticleSystem* AddLooseEffect(const Object& part, const DataNode& name) {
  // A root of the world rather than a child of the part, which is what keeps it in place.
  return &AddEffect(part.world().AddRoot(part.name + " effect"), EffectNamedBy(name),
                    Autoplay::kNo);
}

// One builder serves all kinds, and the constexpr branches add what only some have: a force for
// those derived from LungePart, two loose effects for the dash. Each instantiation has the same
// signature, so it fits a PartBuilder pointer. Fields read with ReadInto may be absent.
template <typename Kind>
SkillBaseObjectPart& AddPart(Object& object, const DataNode& data) {
  auto& part = object.Add<Kind>();
  if constexpr (std::derived_from<Kind, LungePart>) data["force"].ReadInto(part.dash_force);
  data["knockback"].ReadInto(part.base_knocback_force);
  if constexpr (std::same_as<Kind, SBOP_Dash>) {
    part.ground_dash_particle = AddLooseEffect(object, data["ground_effect"]);
    part.air_dash_particle = AddLooseEffect(object, data["air_effect"]);
  }
  return part;
}

// To add a kind, give it a row whose types agree with what its part reads. With kMoving missing,
// an entry that sets "force" is refused; with kMoving on a part that is no LungePart, "force" is
// accepted but never reaches the part.
SkillKind KindNamedBy(const DataNode& name) {
  using enum SkillType;
  return name.OneOf<SkillKind>({
      {"dash", {AddPart<SBOP_Dash>, {kMoving}}},
      {"punch_combo", {AddPart<H_Combat_SBOP_NormalAttack>, {kDamage}}},
      {"tackle", {AddPart<H_Combat_SBOP_SkillFirst>, {kDamage, kMoving, kKnockback}}},
      {"ground_smash", {AddPart<H_Combat_SBOP_SkillSecond>, {kDamage, kKnockback}}},
      {"cutlass_combo", {AddPart<S_Cutlass_SBOP_NormalAttack>, {kDamage}}},
      {"dash_slash", {AddPart<S_Cutlass_SBOP_SkillFirst>, {kDamage, kMoving}}},
      {"flying_slash", {AddPart<S_Cutlass_SBOP_SkillSecond>, {kDamage, kKnockback, kThrowing}}},
      {"katana_combo", {AddPart<S_DualKatana_SBOP_NormalAttack>, {kDamage}}},
      {"thrown_blades",
       {AddPart<S_DualKatana_SBOP_SkillFirst>,
        {kDamage, kDamagePerSecond, kKnockback, kThrowing, kCarrying}}},
      {"whirlwind",
       {AddPart<S_DualKatana_SBOP_SkillSecond>, {kDamage, kDamagePerSecond, kKnockback}}},
      {"rocket_fist", {AddPart<F_Rocket_SBOP_NormalAttack>, {kDamage, kKnockback, kThrowing}}},
      {"air_strike", {AddPart<F_Rocket_SBOP_SkillFirst>, {kDamage, kKnockback, kThrowing}}},
      {"rocket_crash", {AddPart<F_Rocket_SBOP_SkillSecond>, {kDamage, kKnockback, kMoving}}},
      {"spin", {AddPart<F_Spin_SBOP_NormalAttack>, {kDamage, kDamagePerSecond, kKnockback}}},
      {"spin_dash",
       {AddPart<F_Spin_SBOP_SkillFirst>, {kDamage, kDamagePerSecond, kKnockback, kMoving}}},
      {"spin_burst", {AddPart<F_Spin_SBOP_SkillSecond>, {kDamage, kDamagePerSecond}}},
      {"boss_blade", {AddPart<SBOP_BossGrimbo_SkillFirst>, {kDamage, kKnockback, kThrowing}}},
      {"boss_grab",
       {AddPart<SBOP_BossKingGorilla_SkillFirst>, {kDamage, kDamagePerSecond, kKnockback, kStun}}},
  });
}

// Adds the collider without dimensions; those stay in the skill's collider_properties, where
// ReadHitbox puts them.
void AddHitbox(Object& object, HitboxType type) {
  switch (type) {
    case HitboxType::None:
      return;
    case HitboxType::Box:
      object.Add<BoxCollider>();
      break;
    case HitboxType::Sphere:
      object.Add<SphereCollider>();
      break;
    case HitboxType::Capsule:
      object.Add<CapsuleCollider>();
      break;
  }
  // Looked up by the base class, so one line serves all three shapes. It relies on a collider
  // having been added, which is why None returns early.
  object.Get<Collider>().is_trigger = true;
  object.Add<HitboxCollider>();
}

// Name and hitbox type are copied into the closure, because `skill` is a local of ReadSkill and
// the template runs later. The copy is taken now, so ReadHitbox must have set the type before this
// is called.
Prefab<SkillBaseObjectPart> PartTemplate(const SkillBase& skill, PartBuilder add_part,
                                         const DataNode& data) {
  return [name = skill.name, type = skill.hitboxType, add_part,
          data](Object& owner) -> SkillBaseObjectPart& {
    Object& object = owner.AddChild(name);
    // Decided when the part is built, from the owner's layer at that moment. One skill can so
    // serve either side, but an enemy must be on its layer before its parts are made.
    object.SetLayer(owner.layer() == layers::kEnemy ? layers::kEnemySkill : layers::kSkill);
    AddHitbox(object, type);
    SkillBaseObjectPart& part = add_part(object, data);
    // The effect's file is loaded here, when a part is built, and not when the skill is read.
    if (data["effect"].exists()) {
      part.skill_particle_templates = {EffectTemplate(EffectNamedBy(data["effect"]))};
    }
    return part;
  };
}

// Only "end" is required; each later time falls back on the one before. With "end" 0.6 alone all
// three are 0.6, and with "full_end" 0.9 added, "follow_through" becomes 0.9 too.
void ReadTimes(const DataNode& times, SkillBase& skill) {
  times.AllowOnly({"end", "full_end", "follow_through", "slide_out", "linger", "queue_from"});
  skill.animation_end_time = times["end"].As<float>();
  skill.animation_fullEnd_time = times["full_end"].Or(skill.animation_end_time);
  skill.animation_delayFullEnd_time = times["follow_through"].Or(skill.animation_fullEnd_time);
  // The fallbacks cannot break this order, only written values can, such as "end" 0.8 with
  // "full_end" 0.5.
  if (skill.animation_end_time > skill.animation_fullEnd_time ||
      skill.animation_fullEnd_time > skill.animation_delayFullEnd_time) {
    times.Expected("end <= full_end <= follow_through");
  }
  times["slide_out"].ReadInto(skill.more_time_animation);
  times["linger"].ReadInto(skill.more_time_during_skill);
  times["queue_from"].ReadInto(skill.blend_out_time);
}

void ReadHitbox(const DataNode& hitbox, SkillBase& skill) {
  // A skill without a hitbox keeps the default hitboxType of SkillBase.
  if (!hitbox.exists()) return;
  hitbox.AllowOnly({"center", "size", "radius", "height", "from", "for", "continuous"});
  ColliderProperties& shape = skill.collider_properties;
  shape.Center = hitbox["center"].As<Vec3>();
  // The fields present choose the shape: "size" makes a box, "radius" with "height" a capsule, and
  // "radius" alone a sphere.
  if (hitbox["size"].exists()) {
    skill.hitboxType = HitboxType::Box;
    shape.Size = hitbox["size"].As<Vec3>();
  } else {
    skill.hitboxType = hitbox["height"].exists() ? HitboxType::Capsule : HitboxType::Sphere;
    shape.Radius = hitbox["radius"].As<float>();
    hitbox["height"].ReadInto(shape.Height);
  }
  // The flag is set when "from" is absent. With "from" 0.2 it is false and the delay is 0.2;
  // without it the flag is true and the delay keeps its default.
  skill.is_custom_time_start_hitbox = !hitbox["from"].exists();
  hitbox["from"].ReadInto(skill.delay_start_useskill_time);
  hitbox["for"].ReadInto(skill.hitbox_end_time);
  hitbox["continuous"].ReadInto(skill.isHitContinuous);
}

void ReadTraits(const DataNode& traits, SkillBase& skill) {
  for (const DataNode& trait : traits.Items()) {
    // Each name selects a pointer to a bool member, which is then set through it. Traits that are
    // not listed keep their defaults, and naming one twice changes nothing.
    skill.*trait.OneOf<bool SkillBase::*>({
               {"combo", &SkillBase::isNormalComboAttack},
               {"casting", &SkillBase::isCastingSkill},
               {"moves_freely", &SkillBase::isSkillCanUseWhenMove},
               {"turns_freely", &SkillBase::isCanRotateWhenSkill},
               {"fells_trees", &SkillBase::isCanDestroyTree},
           }) = true;
  }
}

// A number that its kind never reads would be tuned in vain.
void RefuseUnusedFields(const DataNode& data, const SkillBase& skill) {
  using enum SkillType;
  // A "punch_combo" has only kDamage, for example, so it may set "damage" but neither "force" nor
  // "knockback".
  for (const auto& [field, type] :
       {std::pair{"damage", kDamage}, {"force", kMoving}, {"knockback", kKnockback}}) {
    if (data[field].exists() && std::ranges::count(skill.GetSkillTypes(), type) == 0) {
      data[field].Expected("nothing, for this kind of skill has no use for it");
    }
  }
}

// The combos and the dash show no effect of their own; every other kind of part shows its first.
void RefuseAMissingEffect(const DataNode& data) {
  // A new kind whose part shows no effect has to be added here, or its entries are refused.
  static constexpr std::array<std::string_view, 4> kKindsWithoutOne = {
      "dash", "punch_combo", "cutlass_combo", "katana_combo"};
  if (!data["effect"].exists() &&
      std::ranges::find(kKindsWithoutOne, data["kind"].As<std::string>()) ==
          kKindsWithoutOne.end()) {
    data["effect"].Expected("the name of an effect, which this kind of skill shows");
  }
}

}  // namespace

SkillBase ReadSkill(std::string_view name, const DataNode& data) {
  if (!data.exists()) data.Expected("a skill");
  // A new field must be listed here as well as read, or the entries that use it are refused.
  data.AllowOnly({"kind", "title", "icon", "unlock", "damage", "cooldown", "mana", "traits",
                  "times", "hitbox", "force", "knockback", "effect", "ground_effect",
                  "air_effect"});
  SkillBase skill;
  skill.name = name;
  data["title"].ReadInto(skill.skill_name);
  if (data["icon"].exists())
    skill.skill_icon = &World::Current().Get<ui::Sprites>().NamedBy(data["icon"]);
  data["unlock"].ReadInto(skill.skill_level_unlock);
  data["damage"].ReadInto(skill.damage_modifier);
  data["cooldown"].ReadInto(skill.skill_cooldown);
  data["mana"].ReadInto(skill.skill_mana_cost);
  ReadTraits(data["traits"], skill);
  ReadTimes(data["times"], skill);
  ReadHitbox(data["hitbox"], skill);
  const SkillKind kind = KindNamedBy(data["kind"]);
  // Must come before RefuseUnusedFields, which asks the skill for its types.
  skill.skill_types = kind.types;
  skill.skill_holding_object = PartTemplate(skill, kind.add_part, data);
  RefuseUnusedFields(data, skill);
  RefuseAMissingEffect(data);
  return skill;
}

}  // namespace isles
