/*
 * Shifts an enemy's two patrol points around its spawn point every few seconds, and checks each
 * frame whether a chase has gone past the leash. If it has, the enemy is put home at once with its
 * agent off, and a moment later gets the agent back and returns to patrol.
 */
#include "game/combat/enemies/patrol_point_random.hpp"

#include "engine/navigation/nav_agent.hpp"
#include "game/combat/enemies/enemy_base.hpp"

namespace isles {
namespace {

constexpr float kMoveSeconds = 5.0F;
constexpr float kLeashLength = 50.0F;
constexpr float kTeleportSeconds = 0.1F;

}  // namespace

void PatrolPointRandom::OnCreate() {
  enemy_ = &object().children().front()->children().front()->Get<EnemyBase>();
}

// Each time the island is streamed in.
void PatrolPointRandom::OnEnable() {
  // A second loop beside a running one would move the points twice as often.
  if (!moving_routine_.running()) moving_routine_ = StartRoutine(MovePatrolPoints());
}

Routine PatrolPointRandom::MovePatrolPoints() {
  while (true) {
    patrol_1->transform().SetLocalPosition(GetRandomPosition());
    patrol_2->transform().SetLocalPosition(GetRandomPosition());
    co_await Seconds(kMoveSeconds);
  }
}

Vec3 PatrolPointRandom::GetRandomPosition() const {
  return spawn_point->transform().local_position() +
         Vec3{GetRandomInRanges(), 0.0F, GetRandomInRanges()};
}

// Picks a side with even odds, then a distance. With 0.5 and 2 the result lies in -2 to -0.5 or
// 0.5 to 2, so a point is never right on the spawn point.
float PatrolPointRandom::GetRandomInRanges() const {
  return random().Value() < 0.5F ? random().Range(-max_range, -min_range)
                                 : random().Range(min_range, max_range);
}

void PatrolPointRandom::OnFrame() {
  Transform& place = enemy_->transform();
  // The leash is measured from the parent's origin, not from the spawn point. At (30, 0, 40) the
  // length is exactly 50, which is still allowed.
  if (!enemy_->IsTargetingPlayer || glm::length(place.local_position()) <= kLeashLength) return;
  // Puts the length back to zero, so the test above does not start another routine on the next
  // frame.
  place.SetLocalPosition(Vec3(0.0F));
  enemy_->Entity_navmeshAgent->SetEnabled(false);
  StartRoutine(GiveUpAfterTeleport());
}

Routine PatrolPointRandom::GiveUpAfterTeleport() {
  co_await Seconds(kTeleportSeconds);
  enemy_->Entity_navmeshAgent->SetEnabled(true);
  enemy_->BackToPatrol();
}

}  // namespace isles
