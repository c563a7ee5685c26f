// The tasks that make an enemy stand, run on the spot, step or turn, without a path.

#include "engine/animation/rig.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/physics/character_mover.hpp"
#include "game/combat/ai/enemy_tasks.hpp"
#include "game/entity/entity_base.hpp"
#include "game/globals/global_variables.hpp"

namespace isles {
namespace {

using bt::Status;

// Ends only when something outside it interrupts it, because every update reports running. The
// standing animation is therefore asked for once, on start, and not again.
class Idle final : public bt::Task {
 public:
  explicit Idle(const bt::Fields& fields) : Task(fields), m_Self(RequireEntity(fields, "m_Self")) {}

 private:
  void OnStart() override { ShowRunning(**m_Self, false); }
  Status OnUpdate() override { return Status::kRunning; }

  SharedEntityBase m_Self;
};

class DoBasicAnimation final : public bt::Task {
 public:
  explicit DoBasicAnimation(const bt::Fields& fields)
      : Task(fields),
        action_to_do(fields["action_to_do"].OneOf<ActionType>({{"Idle", ActionType::Idle},
                                                               {"Run", ActionType::Run},
                                                               {"DoSkill", ActionType::DoSkill}})),
        entity(RequireEntity(fields, "entity")) {}

 private:
  enum class ActionType { Idle, Run, DoSkill };

  Status OnUpdate() override {
    // DoSkill leaves the animation as it is, and the task still succeeds.
    if (action_to_do != ActionType::DoSkill) ShowRunning(**entity, action_to_do == ActionType::Run);
    return Status::kSuccess;
  }

  ActionType action_to_do;
  SharedEntityBase entity;
};

class ChangeParamSpeedByAgent final : public bt::Task {
 public:
  explicit ChangeParamSpeedByAgent(const bt::Fields& fields)
      : Task(fields), m_TargetEntity(RequireEntity(fields, "m_TargetEntity")) {}

 private:
  Status OnUpdate() override {
    const NavAgent* agent = (*m_TargetEntity)->Entity_navmeshAgent;
    if (agent == nullptr) return Status::kFailure;
    // A single reading: the task succeeds at once, so the tree has to run it again for the
    // animation to follow a change of speed. A speed equal to kSlowestRun already counts as
    // running.
    ShowRunning(**m_TargetEntity, glm::length(agent->velocity()) >= kSlowestRun);
    return Status::kSuccess;
  }

  SharedEntityBase m_TargetEntity;
};

// One frame's step.
class MoveForward final : public bt::Task {
 public:
  explicit MoveForward(const bt::Fields& fields)
      : Task(fields),
        m_SelfEntity(RequireEntity(fields, "m_SelfEntity")),
        speed(fields.Require<float>("speed")) {}

 private:
  Status OnUpdate() override {
    const EntityBase& self = **m_SelfEntity;
    // The frame time makes `speed` a distance per second. Since the task succeeds after one step,
    // walking on takes a run in each frame.
    self.characterController->Move(self.transform().forward() * *speed *
                                   GlobalVariables::deltaTime);
    return Status::kSuccess;
  }

  SharedEntityBase m_SelfEntity;
  bt::Shared<float> speed;
};

class RotateToTarget final : public bt::Task {
 public:
  explicit RotateToTarget(const bt::Fields& fields)
      : Task(fields),
        m_TargetEntity(RequireEntity(fields, "m_TargetEntity")),
        m_rotateSpeed(fields.Require<float>("m_rotateSpeed")),
        angleThreshold(fields["angleThreshold"].Or(5.0F)) {}

 private:
  // The speed is read once for each turn, so a change to the shared variable counts from the next
  // start.
  void OnStart() override { rotate_speed = *m_rotateSpeed; }

  // It turns in its parent's space, so an enemy's parents are never turned.
  Status OnUpdate() override {
    const Quat wanted =
        LookRotation(Flat((*m_TargetEntity)->transform().position() - transform().position()));
    // Each frame closes a share of the angle that is left, so the turn slows as it nears the
    // target. At speed 5, a frame of 0.1 s closes half of it; a frame of 0.3 s would give 1.5,
    // which the clamp cuts to 1, so the turn lands on the target instead of passing it.
    const Quat turned = BlendRotation(transform().local_rotation(), wanted,
                                      Clamp01(rotate_speed * GlobalVariables::deltaTime));
    transform().SetLocalRotation(turned);
    // A share of what is left may never bring the angle to nothing, so being near enough has to
    // count as done. The comparison is strict: a threshold of 0 would keep the task running for
    // ever.
    return AngleBetween(turned, wanted) < angleThreshold ? Status::kSuccess : Status::kRunning;
  }

  SharedEntityBase m_TargetEntity;
  bt::Shared<float> m_rotateSpeed;
  float angleThreshold;
  float rotate_speed = 0.0F;
};

}  // namespace

void AddPostureTasks(bt::TaskRegistry& registry) {
  registry.AddTask<Idle>("Idle");
  registry.AddTask<DoBasicAnimation>("DoBasicAnimation");
  registry.AddTask<ChangeParamSpeedByAgent>("ChangeParamSpeedByAgent");
  registry.AddTask<MoveForward>("MoveForward");
  registry.AddTask<RotateToTarget>("RotateToTarget");
}

}  // namespace isles
