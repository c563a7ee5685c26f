// A skill part's set-up, and its answer to presses and hits.

#include "game/combat/skills/skill_base_object_part.hpp"

#include "engine/physics/collider.hpp"
#include "engine/ui/text.hpp"
#include "game/camera/third_person_orbit_cam.hpp"
#include "game/combat/feedback/particle_pools.hpp"
#include "game/combat/skills/hitbox_collider.hpp"
#include "game/combat/skills/use_skill_behaviour.hpp"
#include "game/controls/joystick.hpp"
#include "game/controls/skill_arrow_direction.hpp"
#include "game/globals/global_variables.hpp"
#include "game/player/player_character.hpp"

namespace isles {
namespace {

// A refused press this close to the playing skill's full end is queued.
constexpr float kQueueSeconds = 0.41F;
// How far a stick must be pushed to aim.
constexpr float kAimThreshold = 0.2F;

}  // namespace

// Ties a new part to its skill, owner and controls, which the other methods rely on. It is for one
// call per part: a second would append the effects again.
SkillBaseObjectPart& SkillBaseObjectPart::Init(const SkillBase& skill,
                                               WeaponObjectPart* owning_weapon, EntityBase& entity,
                                               JoystickBase* stick, ui::Text* cooldown_text,
                                               Object* cooldown_cover) {
  for (const Prefab<UncommonParticleObject>& particle_template : skill_particle_templates) {
    skill_particle_array_.push_back(&particle_template(object()));
    skill_particle_array_.back()->Init();
  }
  shared_skill_base = &skill;
  mana_cost = skill.skill_mana_cost;
  weapon = owning_weapon;
  entityBase = &entity;
  // Null for any other kind of owner, which is how RotateArrow knows to leave the aim alone.
  player_ = dynamic_cast<PlayerCharacter*>(&entity);
  skillJoystick = stick;
  skill_cd_uiText_ = cooldown_text;
  cooldownCover_ = cooldown_cover;
  ShowCooldown(false);
  if (!skill.isSkillAttachWithBody) object().SetParent(nullptr);
  hitbox_ = object().Find<HitboxCollider>();
  if (hitbox_ != nullptr) {
    hitbox_->skill = this;
    ResizeHitbox();
  }
  // InitSkill finds the skill, owner and hitbox in place, but skillArrow is set only after it.
  InitSkill();
  skillArrow = entity.skillArrow;
  HideArrow();
  entity.on_cut_off.Add(this, &SkillBaseObjectPart::CutOff);
  return *this;
}

void SkillBaseObjectPart::ResizeHitbox() {
  const ColliderProperties& shape = skill().collider_properties;
  const HitboxType type = skill().hitboxType;
  // Switched on and off whatever its kind, but shaped only by a shape of its own kind.
  hitbox_collider_ = &object().Get<Collider>();
  if (auto* box = dynamic_cast<BoxCollider*>(hitbox_collider_); box && type == HitboxType::Box) {
    box->SetCenter(shape.Center);
    box->SetSize(shape.Size);
  } else if (auto* ball = dynamic_cast<SphereCollider*>(hitbox_collider_);
             ball && type == HitboxType::Sphere) {
    ball->SetCenter(shape.Center);
    ball->SetRadius(shape.Radius);
  } else if (auto* pill = dynamic_cast<CapsuleCollider*>(hitbox_collider_);
             pill && type == HitboxType::Capsule) {
    pill->SetCenter(shape.Center);
    pill->SetRadius(shape.Radius);
    pill->SetHeight(shape.Height);
    // The cast needs CapsuleAxis and Axis to give the same axis the same value.
    pill->SetAxis(static_cast<Axis>(shape.Direction));
  }
  DisableHitbox();
}

bool SkillBaseObjectPart::CheckCDandMana() const {
  // Mana equal to the cost is enough: 30 pays for 30.
  return CheckCD() && owner().CurrentMana() >= mana_cost;
}

bool SkillBaseObjectPart::CheckCanUseSkill(DynamicSkill* player_skill_button) {
  // These refusals return before QueuePress, so a press during the cooldown or without the mana is
  // not queued.
  if (!CheckCDandMana() || owner().IsDeath) return false;
  UseSkillBehaviour& gate = *owner().useSkillBehaviour;
  SkillBaseObjectPart* playing = owner().Entity_SBOP_Playing;
  // A playing skill past its full end is only in its follow-through, so that is cut short and the
  // gate is taken without asking CanUseSkill.
  if (playing != nullptr && playing->isSkillFullEnd) {
    CancelDelayAnimation();
    gate.UseSkill(IsCanUseWhenMoving());
  } else if (!gate.CanUseSkill(owner(), isSkillFullEnd, playing, *this)) {
    QueuePress(player_skill_button);
    HideArrow();
    return false;
  }
  RotateArrow();
  return true;
}

void SkillBaseObjectPart::QueuePress(DynamicSkill* button) {
  const SkillBaseObjectPart* playing = owner().Entity_SBOP_Playing;
  // With a blend_out_time, this part's own timer decides. Without one, the playing skill must have
  // less than 0.41 s left: at 0.4 s the press is queued, at 0.5 s it is dropped.
  const bool due = skill().blend_out_time != 0.0F
                       ? skill_timer >= skill().blend_out_time
                       : playing != nullptr && playing->GetRemainingFullEndTime() < kQueueSeconds;
  // A press that names no button stops here, and a later one that is due replaces the one waiting.
  if (button != nullptr && due) owner().Queue_Next_Skill_Play = button;
}

void SkillBaseObjectPart::RotateArrow() {
  if (player_ == nullptr || !CheckCD()) return;
  const bool busy = isSkillStart && !isSkillFullEnd;
  // A casting skill can be steered during its run, and without the mana for another. The rest must
  // be idle and affordable.
  if (!skill().isCastingSkill && (busy || !CheckCDandMana())) return;
  skillArrow->object().SetActive(true);
  const ThirdPersonOrbitCam& camera = *GlobalVariables::thirdPersonCamera;
  // A real push of the stick wins over the camera's lock, and the lock over the way the owner
  // faces.
  if (glm::length(skillJoystick->Direction()) >= kAimThreshold) {
    arrow_skill_direction = StickAim();
    skillArrow->ChangeRotation(arrow_skill_direction);
  } else if (camera.isLockToTarget) {
    const EntityBase* target = camera.targetOfCamera;
    // Locked on but without a target, the last aim stands.
    if (target == nullptr) return;
    const Vec3 to_target = target->transform().position() - owner().transform().position();
    arrow_skill_direction = Flat(Normalized(to_target));
    skillArrow->ChangeRotation(arrow_skill_direction);
  } else {
    arrow_skill_direction = owner().transform().forward();
    skillArrow->ForwardRotation();
  }
}

Vec3 SkillBaseObjectPart::StickAim() const {
  return GlobalVariables::AlongView(skillJoystick->Horizontal(), skillJoystick->Vertical());
}

void SkillBaseObjectPart::HideArrow() {
  if (skillArrow != nullptr) skillArrow->object().SetActive(false);
}

// Tells whether hits have stopped counting. A running short hitbox keeps the skill open, and a
// skill with a linger phase stays open past its full end until that phase is over, since what it
// threw may still strike.
bool SkillBaseObjectPart::GetIsSkillDone() const {
  if (short_hitbox_routine_.running()) return false;
  return skill().more_time_during_skill > 0.0F ? IsFullEndMoreTime_ : isSkillFullEnd;
}

// The result tells the caller whether the hit was passed on; contacts after the skill is done are
// turned away.
bool SkillBaseObjectPart::SkillCall(EntityBase& target, const Vec3& hit_pos,
                                    bool isEnterCollision) {
  if (GetIsSkillDone()) return false;
  Hit(target, hit_pos, isEnterCollision);
  return true;
}

}  // namespace isles
