// The tasks by which an enemy draws, strikes and gives up.

#include "game/combat/ai/enemy_tasks.hpp"
#include "game/combat/enemies/enemy_base.hpp"
#include "game/combat/skills/skill_base_object_part.hpp"
#include "game/combat/weapons/weapon_object_part.hpp"

namespace isles {
namespace {

using bt::Status;

// How long after a skill's full end the tree is told to wait.
constexpr float kRecoverySeconds = 0.15F;

EnemyBase* AsEnemy(const SharedEntityBase& entity) {
  return dynamic_cast<EnemyBase*>((*entity).get());
}

int SkillId(const DataNode& field) { return field.Within(0, kWeaponSkillCount - 1); }

// A task that uses the skills of the pool "enemy_skill_bool".
class SkillTask : public bt::Task {
 protected:
  explicit SkillTask(const bt::Fields& fields)
      : Task(fields), enemy_skill_bool(fields.Require<Ref<EnemySkillPool>>("enemy_skill_bool")) {}

  EnemyBase& enemy() const { return *(*enemy_skill_bool)->enemy; }

  // Null where the weapon has no such skill.
  SkillBaseObjectPart* Part(int skill_id) const {
    return (*enemy_skill_bool)->enemy_weapon->Weapon_Skill_SKOP_List.at(skill_id);
  }

  void Use(SkillBaseObjectPart& part) const {
    tree().StartRoutine(
        SkillBase::UseSkill(&part, /*isPlayAnim=*/true, /*isCrossfade=*/false, nullptr));
  }

 private:
  SharedEnemySkillPool enemy_skill_bool;
};

class DoSkill final : public SkillTask {
 public:
  explicit DoSkill(const bt::Fields& fields)
      : SkillTask(fields), skill_id(SkillId(fields["skill_id"])) {}

 private:
  Status OnUpdate() override {
    SkillBaseObjectPart* part = Part(skill_id);
    if (part == nullptr) return Status::kFailure;
    if (!part->isEndRoutineUseSkill) return Status::kRunning;
    Use(*part);
    return Status::kSuccess;
  }

  int skill_id;
};

// Each run uses the next of a range of skills, once the one before has cooled down, and writes how
// long that will take into "wait_do_animation_time".
class LoopDoSkill final : public SkillTask {
 public:
  explicit LoopDoSkill(const bt::Fields& fields)
      : SkillTask(fields),
        first_skill_id(SkillId(fields["first_skill_id"])),
        last_skill_id(SkillId(fields["last_skill_id"])),
        wait_do_animation_time(fields.Bind<float>("wait_do_animation_time")),
        current_skill_id(first_skill_id) {}

  void OnTreeComplete() override { current_skill_id = first_skill_id; }

 private:
  Status OnUpdate() override {
    if (Last_SOP && !(Last_SOP->isEndRoutineUseSkill && Last_SOP->CheckCD())) {
      return Status::kRunning;
    }
    Last_SOP = Part(current_skill_id);
    if (!Last_SOP) return Status::kFailure;
    *wait_do_animation_time = Last_SOP->skill().animation_fullEnd_time + kRecoverySeconds;
    ShowRunning(enemy(), false);
    Use(*Last_SOP);
    current_skill_id = current_skill_id < last_skill_id ? current_skill_id + 1 : first_skill_id;
    return Status::kSuccess;
  }

  int first_skill_id;
  int last_skill_id;
  bt::Shared<float> wait_do_animation_time;
  int current_skill_id;
  Ref<SkillBaseObjectPart> Last_SOP;
};

// Only ever draws: an enemy sheathes by giving up.
class HoldUnholdWeapon final : public bt::Task {
 public:
  explicit HoldUnholdWeapon(const bt::Fields& fields)
      : Task(fields),
        isHoldWeapon(fields["isHoldWeapon"].As<bool>()),
        entity(RequireEntity(fields, "entity")) {}

 private:
  Status OnUpdate() override {
    EnemyBase* enemy = AsEnemy(entity);
    if (enemy == nullptr) return Status::kFailure;
    if (isHoldWeapon) enemy->HoldWeapon();
    return Status::kSuccess;
  }

  bool isHoldWeapon;
  SharedEntityBase entity;
};

class BackToPatrol final : public bt::Task {
 public:
  explicit BackToPatrol(const bt::Fields& fields)
      : Task(fields), m_SelfEntity(RequireEntity(fields, "m_SelfEntity")) {}

 private:
  Status OnUpdate() override {
    if (EnemyBase* enemy = AsEnemy(m_SelfEntity)) {
      enemy->IsTargetingPlayer = false;
      enemy->BackToPatrol();
    }
    return Status::kSuccess;
  }

  SharedEntityBase m_SelfEntity;
};

}  // namespace

void AddFightingTasks(bt::TaskRegistry& registry) {
  registry.AddTask<DoSkill>("DoSkill");
  registry.AddTask<LoopDoSkill>("LoopDoSkill");
  registry.AddTask<HoldUnholdWeapon>("HoldUnholdWeapon");
  registry.AddTask<BackToPatrol>("BackToPatrol");
}

}  // namespace isles
