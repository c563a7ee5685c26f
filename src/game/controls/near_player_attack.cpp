/*
 * Chooses the enemy for an attack and can run the player up to one. A choice tries three sources
 * in turn: the aim of a drag, the camera's locked target, and a scored search of the enemies in
 * range. The run is a routine that turns and moves the player each frame until the enemy is close
 * enough to strike, dies, or the time runs out. Angles are measured from the camera's view, but
 * distances from the player.
 */
#include "game/controls/near_player_attack.hpp"

#include <algorithm>
#include <utility>

#include "engine/animation/animator.hpp"
#include "engine/physics/character_mover.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/world.hpp"
#include "game/camera/select_and_lock_target.hpp"
#include "game/combat/skills/skill_base.hpp"
#include "game/controls/dynamic_skill.hpp"
#include "game/controls/player_attack_joystick.hpp"
#include "game/controls/skill_arrow_direction.hpp"
#include "game/globals/global_anim_ids.hpp"
#include "game/globals/global_variables.hpp"
#include "game/locomotion/move_behaviour.hpp"
#include "game/player/player_character.hpp"

namespace isles {
namespace {

// The aim sweeps a sphere of this radius along the arrow, so a near miss still finds its enemy.
constexpr float kAimRadius = 3.0F;
// A lone enemy further than this from the line of view is left alone.
constexpr float kMaxAngleToRotate = 45.0F;
// Among several, a metre of distance weighs as much as this many degrees.
constexpr float kDegreesPerMetre = 4.0F;
constexpr std::size_t kMaxCandidates = 10;
// Within this many metres the run changes to the roll kick animation.
constexpr float kRollKickDistance = 5.1F;
constexpr float kLongestRunSeconds = 3.0F;

float GetAngleBetweenManually(const Vec3& enemy_pos) {
  const Transform& camera = *GlobalVariables::mainCameraTransform();
  // Both directions are flattened, so neither the camera's pitch nor a difference in height adds
  // to the angle.
  return AngleBetween(Flat(enemy_pos - camera.position()), Flat(camera.forward()));
}

EntityBase* LivingEntityOf(const Collider& collider) {
  auto* entity = collider.object().Find<EntityBase>();
  return entity != nullptr && !entity->IsDeath ? entity : nullptr;
}

}  // namespace

EntityBase* NearPlayerAttack::GetTarget(float custom_near_range) {
  // The flag is read and cleared in one step, so one drag aims one attack. A drag that hits
  // nothing returns null and does not fall back to the lock or the search.
  if (std::exchange(joystick->isDragged, false)) return AimedTarget();
  if (EntityBase* locked = player->virtual_cameras->targeted_entity) return locked;
  return BestCandidate(custom_near_range > 0.0F ? custom_near_range : near_range);
}

EntityBase* NearPlayerAttack::AimedTarget() const {
  const Ray aim{player->transform().position(), player->skillArrow->transform().right()};
  const auto hit = world().Get<Physics>().SphereCast(aim, kAimRadius, near_range, {EnemyLayerMask});
  return hit ? LivingEntityOf(*hit->collider) : nullptr;
}

EntityBase* NearPlayerAttack::BestCandidate(float range) const {
  const Vec3 position = player->transform().position();
  const auto candidates = world().Get<Physics>().OverlapSphere(position, range, {EnemyLayerMask});
  EntityBase* best = nullptr;
  float lowest_value = 0.0F;
  for (const Collider* collider : candidates.first(std::min(candidates.size(), kMaxCandidates))) {
    EntityBase* enemy = LivingEntityOf(*collider);
    if (enemy == nullptr) continue;
    const Vec3 enemy_pos = enemy->transform().position();
    const float angle = GetAngleBetweenManually(enemy_pos);
    // The angle rules out an enemy only when the search found a single collider; among several, a
    // wide angle just worsens the score.
    if (candidates.size() == 1 && angle >= kMaxAngleToRotate) break;
    // The lowest score wins: an enemy 2 metres away at 30 degrees scores 30 + 8 = 38 and beats one
    // 8 metres away at 10 degrees, which scores 10 + 32 = 42.
    const float value = angle + glm::distance(position, enemy_pos) * kDegreesPerMetre;
    if (best == nullptr || value < lowest_value) {
      best = enemy;
      lowest_value = value;
    }
  }
  return best;
}

void NearPlayerAttack::DoingAttack(EntityBase& enemy) {
  // Two runs at once would both move the player, so a new one replaces the old.
  run_routine_.Stop();
  run_routine_ = player->StartRoutine(RunAtTarget(&enemy));
}

Routine NearPlayerAttack::RunAtTarget(EntityBase* enemy) {
  bool kicking = false;
  for (float seconds = 0.0F; seconds < kLongestRunSeconds && !enemy->IsDeath;) {
    // Measured again each frame, so the run follows an enemy that moves; height is left out.
    const Vec3 gap = Flat(enemy->transform().position() - player->transform().position());
    player->moveBehaviour->InstantRotateToDirection(gap);
    // Tested before any step, so a player who is already close strikes without moving.
    if (glm::length(gap) <= too_close_range) {
      player->StartRoutine(SkillBase::UseSkill(normal_attack->skill_SKOP, true, false, nullptr));
      co_return;
    }
    // The exchange is reached only within kick distance and is true from then on, so the animation
    // starts once per run and is not restarted every frame.
    if (glm::length(gap) <= kRollKickDistance && !std::exchange(kicking, true)) {
      player->animator->Play(GlobalAnimIDs::GetAnimIDRollKick);
    }
    // Scaled by the frame time: at speed 6, a frame of 0.02 seconds moves the player 0.12 metres.
    const float step = player->moveBehaviour->runSpeed * GlobalVariables::deltaTime;
    player->characterController->Move(Normalized(gap) * step);
    co_await NextFrame();
    seconds += GlobalVariables::deltaTime;
  }
}

}  // namespace isles
