#pragma once

#include "engine/scene/component.hpp"

namespace isles {

class EnemyBase;

// Keeps moving one enemy's two patrol points, and fetches that enemy home when a chase has taken it
// too far. The enemy is the first child of this object's first child.
class PatrolPointRandom final : public Component {
 public:
  // Siblings of one another.
  Object* spawn_point = nullptr;
  Object* patrol_1 = nullptr;
  Object* patrol_2 = nullptr;
  // How far a patrol point lies from the spawn point, along each level axis.
  float min_range = 0.5F;
  float max_range = 2.0F;

  Vec3 GetRandomPosition() const;
  float GetRandomInRanges() const;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  Routine MovePatrolPoints();
  Routine GiveUpAfterTeleport();

  EnemyBase* enemy_ = nullptr;
  RoutineHandle moving_routine_;
};

}  // namespace isles
