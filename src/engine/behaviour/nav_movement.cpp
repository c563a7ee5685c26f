/*
 * Turns a movement task's calls into calls on its object's `NavAgent`. `OnStart` looks the agent
 * up, and has to run before anything that uses the pointer.
 */
#include "engine/behaviour/nav_movement.hpp"

#include "engine/behaviour/fields.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/navigation/navigation.hpp"
#include "engine/scene/world.hpp"

namespace isles::bt {
namespace {

constexpr float kDefaultSpeed = 3.5F;
constexpr float kDefaultArriveDistance = 0.2F;
constexpr float kSampleReach = 2.0F;

}  // namespace

NavMovement::NavMovement(const Fields& fields)
    : Task(fields),
      speed_(fields.Bind("speed", kDefaultSpeed)),
      arrive_distance_(fields.Bind("arrive_distance", kDefaultArriveDistance)) {}

void NavMovement::OnStart() {
  agent_ = &object().Get<NavAgent>();
  // Read once, so a change to a speed variable counts from the next start. The arrive distance is
  // read at each check.
  agent_->speed = *speed_;
}

void NavMovement::OnEnd() { agent_->ResetPath(); }

bool NavMovement::SetDestination(const Vec3& destination) {
  return agent_->SetDestination(destination);
}

bool NavMovement::HasArrived() const { return agent_->remaining_distance() <= *arrive_distance_; }

const Vec3& NavMovement::Velocity() const { return agent_->velocity(); }

std::optional<Vec3> NavMovement::SamplePosition(const Vec3& position) const {
  // The reach limits how far from `position` a place on the mesh may be.
  return object().world().Get<Navigation>().SamplePosition(position, kSampleReach);
}

}  // namespace isles::bt
