#pragma once

#include <optional>

#include "engine/behaviour/task.hpp"
#include "engine/behaviour/variables.hpp"

namespace isles {
class NavAgent;
}  // namespace isles

namespace isles::bt {

// The base of the actions that walk the agent's `NavAgent` somewhere. Its fields are "speed", in
// metres a second, and "arrive_distance". The agent stops when the task ends.
class NavMovement : public Task {
 protected:
  explicit NavMovement(const Fields& fields);

  void OnStart() override;
  void OnEnd() override;

  NavAgent& agent() const { return *agent_; }
  // False while the agent is off the mesh, or when there is no path at all.
  bool SetDestination(const Vec3& destination);
  // Within the arrive distance of the end of its path, or without a path.
  bool HasArrived() const;
  const Vec3& Velocity() const;
  // The place on the mesh that is at `position`, if any.
  std::optional<Vec3> SamplePosition(const Vec3& position) const;

 private:
  Shared<float> speed_;
  Shared<float> arrive_distance_;
  NavAgent* agent_ = nullptr;
};

}  // namespace isles::bt
