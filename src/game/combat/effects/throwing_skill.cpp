/*
 * Helps a skill to aim and to throw its own object. A throw detaches the object, moves it once a
 * frame and finally puts it back under its parent. LockOn instead starts a routine on the skill
 * that slows time and waits for a touch; the receiver is called at most once, and not at all if
 * the time runs out.
 */
#include "game/combat/effects/throwing_skill.hpp"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "game/entity/entity_base.hpp"
#include "game/globals/global_variables.hpp"
#include "game/globals/layers.hpp"

namespace isles {
namespace {

constexpr float kAnyDistance = std::numeric_limits<float>::infinity();
// The feet rest on the ground or a hair inside it, so the probe starts above them.
constexpr Vec3 kProbeLift{0.0F, 0.3F, 0.0F};

constexpr float kSlowTickSeconds = 0.02F;
// Taken off at each tick: from 1 down to the slowest scale takes 15 ticks, about 0.3 s of real
// time.
constexpr float kSlowStep = 0.06F;
constexpr float kSlowestScale = 0.1F;

// The first touch whose ray meets one of the layers wins; the others are not looked at.
std::optional<Hit> TouchedPoint(World& world, LayerMask layers) {
  for (const Touch& touch : world.Get<Input>().touches()) {
    const Ray ray = GlobalVariables::mainCamera->ScreenPointToRay(touch.position);
    if (auto hit = world.Get<Physics>().Raycast(ray, kAnyDistance, {layers})) return hit;
  }
  return std::nullopt;
}

// The settings are copied, but the skill and the receiver must outlive the wait.
Routine WaitForTouch(LockOnSkill_SO settings, Component* skill, ILockOnReceiver* receiver) {
  // Time comes back however this ends.
  struct SlowMotion {
    Clock& clock;
    // Time goes back to 1, whatever its scale was before.
    ~SlowMotion() { clock.SetTimeScale(1.0F); }
  } const slow{skill->clock()};
  for (float waited = 0.0F; waited < settings.max_time_slow;) {
    slow.clock.SetTimeScale(std::max(slow.clock.time_scale() - kSlowStep, kSlowestScale));
    if (const auto hit = TouchedPoint(skill->world(), settings.LockOnLayer)) {
      receiver->CallBackLockOn(Normalized(hit->point - skill->transform().position()));
      co_return;
    }
    // Real seconds, since the clock is being slowed: in its own time each tick would last up to
    // ten times as long.
    co_await RealSeconds(kSlowTickSeconds);
    waited += kSlowTickSeconds;
  }
}

}  // namespace

Vec3 ThrowingObjectSkill_SO::GetLockOnDirection(const EntityBase& source,
                                                const EntityBase& targeted_entity) {
  return Normalized(targeted_entity.transform().position() - source.transform().position());
}

void ThrowingObjectSkill_SO::StartThrowingSelf(Object& object_to_throw, const Vec3& new_pos) {
  object_to_throw.SetParent(nullptr);
  // Zero means staying in place, so a throw cannot be made to start at the world's origin.
  if (!IsAlmostZero(new_pos)) object_to_throw.transform().SetPosition(new_pos);
}

void ThrowingObjectSkill_SO::DuringThrowingSelf(Object& object_to_throw, const Vec3& velocity,
                                                float gravity) {
  const float deltaTime = GlobalVariables::deltaTime;
  object_to_throw.transform().Translate((velocity + kDown * (gravity * deltaTime)) * deltaTime);
}

void ThrowingObjectSkill_SO::FullEndThrowingSelf(Object& object_to_throw, Object& parent,
                                                 const Vec3& old_pos) {
  // The parent comes first, because the local position and rotation are measured from it.
  if (object_to_throw.parent() != &parent) object_to_throw.SetParent(&parent);
  object_to_throw.transform().SetLocalPosition(old_pos);
  object_to_throw.transform().SetLocalRotation(kNoRotation);
}

Vec3 ThrowingObjectSkill_SO::GetForwardGroundHit(const EntityBase& source,
                                                 const Vec3& forward_direction,
                                                 float distance_forward) {
  const Ray down{source.transform().position() + kProbeLift, kDown};
  const auto hit = source.world().Get<Physics>().Raycast(down, kAnyDistance, {layers::kGroundMask});
  // The height is that of the ground under the source, not at the far point. Without ground the
  // result is zero, which the caller has to tell from a real place.
  return hit ? hit->point + forward_direction * distance_forward : Vec3{};
}

void LockOnSkill_SO::LockOn(Component& skill, ILockOnReceiver& receiver) const {
  skill.StartRoutine(WaitForTouch(*this, &skill, &receiver));
}

}  // namespace isles
