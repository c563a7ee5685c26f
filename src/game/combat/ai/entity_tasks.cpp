// The tasks that ask about an entity, or pass one from variable to variable.

#include "engine/core/log.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "game/combat/ai/enemy_tasks.hpp"
#include "game/entity/entity_base.hpp"
#include "game/globals/global_variables.hpp"

namespace isles {
namespace {

using bt::Status;

constexpr float kOnHeadDistance = 2.0F;

// A condition about the enemy, "self_entity", and somebody else.
class AboutTarget : public bt::Condition {
 protected:
  // The subclasses name the second entity's field differently, so the name is passed in.
  AboutTarget(const bt::Fields& fields, std::string_view target_field)
      : Condition(fields),
        self_entity_(RequireEntity(fields, "self_entity")),
        target_(RequireEntity(fields, target_field)) {}

  // Both are dereferenced unchecked, so a tree must have set these variables to existing entities
  // before it runs the condition.
  EntityBase& self() const { return **self_entity_; }
  EntityBase& target() const { return **target_; }

 private:
  SharedEntityBase self_entity_;
  SharedEntityBase target_;
};

// Also true while the enemy is off the mesh, so that a knockback does not end a chase.
class IsCanReachableTarget final : public AboutTarget {
 public:
  explicit IsCanReachableTarget(const bt::Fields& fields) : AboutTarget(fields, "target") {}

 private:
  // The mesh is checked first, so reachability is asked only for an agent that stands on it.
  bool Test() override {
    NavAgent& agent = *self().Entity_navmeshAgent;
    return !agent.is_on_mesh() ||
           GlobalVariables::IsDestinationReachable(agent, target().transform().position());
  }
};

// A living target also puts the enemy on its leash.
class TargetEntityAlive final : public AboutTarget {
 public:
  explicit TargetEntityAlive(const bt::Fields& fields) : AboutTarget(fields, "entity") {}

 private:
  bool Test() override { return target().CurrentHP() > 0; }
  // Kept out of `Test` because a composite may test again just to look, and that must not change
  // the enemy. A failed test leaves the flag as it is.
  void OnTested(bool passed) override {
    if (passed) self().IsTargetingPlayer = true;
  }
};

class TargetOnHead final : public AboutTarget {
 public:
  explicit TargetOnHead(const bt::Fields& fields) : AboutTarget(fields, "target_entity") {}

 private:
  // Measures the straight distance in all three dimensions, with no regard to which of the two is
  // higher: 1.9 passes, 2.0 does not.
  bool Test() override {
    return glm::distance(self().transform().position(), target().transform().position()) <
           kOnHeadDistance;
  }
};

// True from a hit until the tree sets "IsDoneRunningSelfTakenDamage".
class SelfTakenDamage final : public bt::Condition {
 public:
  explicit SelfTakenDamage(const bt::Fields& fields)
      : Condition(fields),
        selfEntity(RequireEntity(fields, "selfEntity")),
        returnedSourceDamage(fields.Bind<Ref<EntityBase>>("returnedSourceDamage")),
        IsDoneRunningSelfTakenDamage(fields.Require<bool>("IsDoneRunningSelfTakenDamage")) {}

 private:
  // A fresh hit makes this true at once. `OnTested` then clears the entity's flag and sets the
  // done variable to false, which keeps the condition true while the tree reacts; once the tree
  // sets it to true, the condition is false until the next hit.
  bool Test() override { return (*selfEntity)->isJustDamaged || !*IsDoneRunningSelfTakenDamage; }
  // The hit is taken over only when the tree acts on it, not when a composite merely looks again.
  void OnTested(bool /*passed*/) override {
    EntityBase& self = **selfEntity;
    // Taking both values with `exchange` uses the hit up, so a later call without a new hit leaves
    // the stored source alone. A new hit during the reaction replaces it.
    if (std::exchange(self.isJustDamaged, false)) {
      *returnedSourceDamage = std::exchange(self.entityDamageSource, nullptr);
      *IsDoneRunningSelfTakenDamage = false;
    }
  }

  SharedEntityBase selfEntity;
  SharedEntityBase returnedSourceDamage;
  bt::Shared<bool> IsDoneRunningSelfTakenDamage;
};

// Copies the position once, at the moment it runs, so the stored value does not follow the entity.
// Without an entity it fails and leaves the old value.
class GetEnityPosition final : public bt::Task {
 public:
  explicit GetEnityPosition(const bt::Fields& fields)
      : Task(fields),
        targetEntity(RequireEntity(fields, "targetEntity")),
        storeValue(fields.Require<Vec3>("storeValue")) {}

 private:
  Status OnUpdate() override {
    if (!*targetEntity) return Status::kFailure;
    *storeValue = (*targetEntity)->transform().position();
    return Status::kSuccess;
  }

  SharedEntityBase targetEntity;
  bt::Shared<Vec3> storeValue;
};

// An empty source is copied too, which clears the variable; the task succeeds either way.
class SetSharedEntity final : public bt::Task {
 public:
  explicit SetSharedEntity(const bt::Fields& fields)
      : Task(fields),
        targetValue(fields.Bind<Ref<EntityBase>>("targetValue")),
        targetVariable(RequireEntity(fields, "targetVariable")) {}

 private:
  Status OnUpdate() override {
    *targetVariable = *targetValue;
    return Status::kSuccess;
  }

  SharedEntityBase targetValue;
  SharedEntityBase targetVariable;
};

// Writes the entity's path, or "nobody", and succeeds in both cases, so it does not stop a
// sequence.
class DebugLog final : public bt::Task {
 public:
  explicit DebugLog(const bt::Fields& fields)
      : Task(fields), target_entity(RequireEntity(fields, "target_entity")) {}

 private:
  Status OnUpdate() override {
    log::Info("{}", *target_entity ? (*target_entity)->object().Path() : "nobody");
    return Status::kSuccess;
  }

  SharedEntityBase target_entity;
};

}  // namespace

void AddEntityTasks(bt::TaskRegistry& registry) {
  registry.AddTask<IsCanReachableTarget>("IsCanReachableTarget");
  registry.AddTask<TargetEntityAlive>("TargetEntityAlive");
  registry.AddTask<TargetOnHead>("TargetOnHead");
  registry.AddTask<SelfTakenDamage>("SelfTakenDamage");
  registry.AddTask<GetEnityPosition>("GetEnityPosition");
  registry.AddTask<SetSharedEntity>("SetSharedEntity");
  registry.AddTask<DebugLog>("DebugLog");
}

}  // namespace isles
