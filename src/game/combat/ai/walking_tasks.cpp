// The tasks that take an enemy somewhere by its navigation agent.

#include <algorithm>
#include <optional>

#include "engine/behaviour/nav_movement.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "game/combat/ai/enemy_tasks.hpp"
#include "game/entity/entity_base.hpp"

namespace isles {
namespace {

using bt::Status;

// An enemy that has arrived is shown standing only below this speed; until it has slowed that far,
// it keeps the animation it had.
constexpr float kPatrolStandingSpeed = 1.5F;

// Walks from waypoint to waypoint for ever, starting with the nearest, and rests at each.
class CustomPatrolWithAnimation final : public bt::NavMovement {
 public:
  explicit CustomPatrolWithAnimation(const bt::Fields& fields)
      : NavMovement(fields),
        entity(RequireEntity(fields, "entity")),
        m_RandomPatrol(fields.Bind<bool>("m_RandomPatrol")),
        m_WaypointPauseDuration(fields.Bind<float>("m_WaypointPauseDuration")),
        m_Waypoints(fields.Require<std::vector<Ref<Object>>>("m_Waypoints")) {}

 private:
  void OnStart() override {
    NavMovement::OnStart();
    const auto distance = [this](const Object* waypoint) {
      return glm::distance(waypoint->transform().position(), transform().position());
    };
    // With no waypoints this is the end of the list, which gives index 0. HeadFor copes with that,
    // and OnUpdate then fails.
    const auto nearest = std::ranges::min_element(*m_Waypoints, {}, distance);
    HeadFor(static_cast<int>(nearest - (*m_Waypoints).begin()));
  }

  Status OnUpdate() override {
    // The agent can be switched off for a while, as carrying does in crowd_control.cpp. The patrol
    // waits for it and keeps its waypoint. This comes before the check for an empty list, so such
    // a patrol fails only once the agent is on.
    if (!agent().enabled()) return Status::kRunning;
    if ((*m_Waypoints).empty()) return Status::kFailure;
    if (!HasArrived()) {
      ShowRunning(**entity, true);
      return Status::kRunning;
    }
    if (glm::length(Velocity()) < kPatrolStandingSpeed) ShowRunning(**entity, false);
    // Noted on the first update after arriving and kept until HeadFor clears it, so the pause is
    // counted from the arrival. Arriving at 12.0 with a pause of 3 means leaving on the first
    // update at 15.0 or later.
    if (!m_WaypointReachedTime) m_WaypointReachedTime = clock().time();
    if (clock().time() >= *m_WaypointReachedTime + *m_WaypointPauseDuration) HeadFor(NextIndex());
    return Status::kRunning;
  }

  // Steps on from the current waypoint and wraps round: in order, index 3 of 4 leads to (3 + 1) %
  // 4 = 0. The list must not be empty, or the remainder would divide by zero; OnUpdate returns
  // before that.
  int NextIndex() const {
    const auto count = static_cast<int>((*m_Waypoints).size());
    return (m_WaypointIndex + (*m_RandomPatrol ? random().Range(1, count) : 1)) % count;
  }

  void HeadFor(int index) {
    m_WaypointIndex = index;
    m_WaypointReachedTime.reset();
    // An index outside the list sends the enemy to where it already stands.
    const Object& goal = index < std::ssize(*m_Waypoints) ? *(*m_Waypoints)[index] : object();
    SetDestination(goal.transform().position());
  }

  SharedEntityBase entity;
  bt::Shared<bool> m_RandomPatrol;
  bt::Shared<float> m_WaypointPauseDuration;
  bt::Shared<std::vector<Ref<Object>>> m_Waypoints;
  int m_WaypointIndex = 0;
  std::optional<double> m_WaypointReachedTime;
};

// Goes after an object, or to a place. Fails when no path leads all the way.
class Seek final : public bt::NavMovement {
 public:
  explicit Seek(const bt::Fields& fields)
      : NavMovement(fields),
        m_Target(fields.Bind<Ref<Object>>("m_Target")),
        m_TargetPosition(fields.Bind<Vec3>("m_TargetPosition")),
        m_Self(RequireEntity(fields, "m_Self")),
        is_use_wander_value(fields.Bind<bool>("is_use_wander_value")),
        wander_value(fields.Bind<bool>("wander_value")) {}

 private:
  void OnStart() override {
    NavMovement::OnStart();
    SetDestination(Target());
  }

  Status OnUpdate() override {
    if (!agent().enabled()) return Status::kRunning;
    if (glm::length(Velocity()) > kSlowestRun) ShowRunning(**m_Self, true);
    // A knockback takes the path away, which is not the same as getting there.
    if (agent().has_path() && HasArrived()) return Status::kSuccess;
    // Set again on every update, because the target may have moved since the last one.
    SetDestination(Target());
    // The path's status counts only while the agent is on the mesh. Off it, the task goes on
    // trying instead of failing.
    if (agent().is_on_mesh() && agent().path_status() != PathStatus::kComplete) {
      return Status::kFailure;
    }
    // With is_use_wander_value set, the chase is also over, as a success, as soon as wander_value
    // turns false. Without it, wander_value is ignored.
    return *is_use_wander_value && !*wander_value ? Status::kSuccess : Status::kRunning;
  }

  // The object goes before the place: m_TargetPosition is used only while m_Target is null.
  Vec3 Target() const {
    return *m_Target ? (*m_Target)->transform().position() : *m_TargetPosition;
  }

  bt::Shared<Ref<Object>> m_Target;
  bt::Shared<Vec3> m_TargetPosition;
  SharedEntityBase m_Self;
  bt::Shared<bool> is_use_wander_value;
  bt::Shared<bool> wander_value;
};

// Strolls on for ever, roughly the way it faces.
class Wander final : public bt::NavMovement {
 public:
  explicit Wander(const bt::Fields& fields)
      : NavMovement(fields),
        m_MinWanderDistance(fields.Bind("m_MinWanderDistance", 20.0F)),
        m_MaxWanderDistance(fields.Bind("m_MaxWanderDistance", 20.0F)),
        m_MaxWanderDegrees(fields.Bind("m_MaxWanderDegrees", 5.0F)),
        m_MinPauseDuration(fields.Bind<float>("m_MinPauseDuration")),
        m_MaxPauseDuration(fields.Bind<float>("m_MaxPauseDuration")),
        m_TargetRetries(fields.Bind("m_TargetRetries", 1)),
        m_Self(RequireEntity(fields, "m_Self")) {}

 private:
  Status OnUpdate() override {
    if (glm::length(Velocity()) > kSlowestRun) ShowRunning(**m_Self, true);
    if (!HasArrived()) return Status::kRunning;
    // The end of the pause is drawn once for each arrival, not on each update. With a longest
    // pause of 0 none is set, and the 0.0 that stands in below lets the enemy go on at once.
    if (*m_MaxPauseDuration > 0.0F && !pause_end_) {
      pause_end_ = clock().time() + random().Range(*m_MinPauseDuration, *m_MaxPauseDuration);
    }
    // The pause is cleared only when a place was found. After a failed try it stays in the past,
    // so the next update tries again without a new rest.
    if (clock().time() >= pause_end_.value_or(0.0) && TrySetTarget()) pause_end_.reset();
    return Status::kRunning;
  }

  bool TrySetTarget() {
    Vec3 direction = transform().forward();
    for (int attempt = 0; attempt < *m_TargetRetries; ++attempt) {
      // Each try turns on from the direction of the one before, so the limit adds up: with 5
      // degrees, the third try can be as much as 15 off the way the enemy faces.
      direction = FromYaw(random().Range(-*m_MaxWanderDegrees, *m_MaxWanderDegrees)) * direction;
      const float distance = random().Range(*m_MinWanderDistance, *m_MaxWanderDistance);
      if (const auto place = SamplePosition(transform().position() + direction * distance)) {
        SetDestination(*place);
        return true;
      }
    }
    // Also the result when m_TargetRetries is 0 or less, since the loop then makes no try at all.
    return false;
  }

  bt::Shared<float> m_MinWanderDistance;
  bt::Shared<float> m_MaxWanderDistance;
  bt::Shared<float> m_MaxWanderDegrees;
  bt::Shared<float> m_MinPauseDuration;
  bt::Shared<float> m_MaxPauseDuration;
  bt::Shared<int> m_TargetRetries;
  SharedEntityBase m_Self;
  std::optional<double> pause_end_;
};

// Holds its place in the tree while the agent is disabled, and succeeds on the first update that
// finds it enabled.
class WaitUntilNavMeshActive final : public bt::Task {
 public:
  explicit WaitUntilNavMeshActive(const bt::Fields& fields)
      : Task(fields), m_TargetEntity(RequireEntity(fields, "m_TargetEntity")) {}

 private:
  Status OnUpdate() override {
    return (*m_TargetEntity)->Entity_navmeshAgent->enabled() ? Status::kSuccess : Status::kRunning;
  }

  SharedEntityBase m_TargetEntity;
};

}  // namespace

void AddWalkingTasks(bt::TaskRegistry& registry) {
  registry.AddTask<CustomPatrolWithAnimation>("CustomPatrolWithAnimation");
  registry.AddTask<Seek>("Seek");
  registry.AddTask<Wander>("Wander");
  registry.AddTask<WaitUntilNavMeshActive>("WaitUntilNavMeshActive");
}

}  // namespace isles
