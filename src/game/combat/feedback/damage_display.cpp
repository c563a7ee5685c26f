/*
 * Throws damage numbers off a health bar in arcs. The parent pairs the next label with the next
 * preset throw, and the label restarts its one routine, which flies, recolours, shrinks and
 * finally hides it. Each step advances the arc's clock and then moves the label part of the way to
 * its place on the arc.
 */
#include "game/combat/feedback/damage_display.hpp"

#include <string>

#include "engine/physics/physics.hpp"
#include "engine/ui/text.hpp"
#include "game/globals/global_variables.hpp"

namespace isles {
namespace {

constexpr float kSecondsPerStep = 0.02F;
constexpr float kFlightSeconds = 1.0F;
constexpr float kStartHeight = 1.0F;
// The minus sign makes a downward gravity positive, and MoveDamageUI subtracts the result.
constexpr float kHalfGravity = -0.5F * Physics::kGravity.y;
// The share of the way to its place on the arc that a label closes in a step, for each second of
// the frame in which it was thrown.
constexpr float kChaseRate = 20.0F;

// On the arc's clock.
constexpr float kArcStep = 0.05F;
// The arc's clock gains 0.05 a step, so the colour reaches its end at about the 20th step, and
// shrinking takes about 5.
constexpr float kColorChangeTime = 1.0F;
constexpr float kShrinkTime = 0.25F;

}  // namespace

void DamageDisplayController::DamageStartDisplay(int damage, float started_x, float speed,
                                                 float angle) {
  object().SetActive(true);
  // An earlier flight left running would go on moving the label, and would hide it in the middle
  // of this one.
  damageMovementRoutine_.Stop();
  text->SetText(std::to_string(damage));
  text->color = startColor;
  elapsedTime_ = 0.0F;
  const float radians = angle * kDegreesToRadians;
  // An angle of 90 at speed 4 gives (0, 4), straight up.
  throw_velocity_ = Vec2(std::cos(radians), std::sin(radians)) * speed;
  transform().SetLocalPosition({started_x, kStartHeight, 0.0F});
  transform().SetLocalScale(Vec3(1.0F));
  damageMovementRoutine_ = StartRoutine(DamageMovement(GlobalVariables::deltaTime));
}

Routine DamageDisplayController::DamageMovement(float dt) {
  // Counts steps, not measured time: about 50 of them, however long each wait really takes.
  for (float flown = 0.0F; flown < kFlightSeconds; flown += kSecondsPerStep) {
    MoveDamageUI(dt);
    text->color = Lerp(startColor, endColor, elapsedTime_ / kColorChangeTime);
    co_await Seconds(kSecondsPerStep);
  }
  const float shrink_start = elapsedTime_;
  while (elapsedTime_ < shrink_start + kShrinkTime) {
    MoveDamageUI(dt);
    // The clock advances after the loop's test and can pass the end; the clamp keeps the scale
    // from going below zero.
    const float scale = 1.0F - Clamp01((elapsedTime_ - shrink_start) / kShrinkTime);
    transform().SetLocalScale({scale, scale, 1.0F});
    co_await Seconds(kSecondsPerStep);
  }
  object().SetActive(false);
}

void DamageDisplayController::MoveDamageUI(float dt) {
  elapsedTime_ += kArcStep;
  Vec3 arc(throw_velocity_ * elapsedTime_, 0.0F);
  arc.y -= elapsedTime_ * elapsedTime_ * kHalfGravity;
  // Closes only a share of the gap: thrown in a frame of 0.02 seconds, a label covers 0.4 of it
  // each step.
  transform().SetLocalPosition(
      Lerp(transform().local_position(), initialPosition_ + arc, kChaseRate * dt));
}

void ParentDamageDisplayController::DisplayDamage(int damage) {
  // Wraps before use, as the index may rest one past the end between calls. When every label is in
  // flight, the one thrown longest ago is taken over.
  if (current_index_ == std::ssize(damageDisplayer)) current_index_ = 0;
  if (current_effect_index_ == max_number_random) current_effect_index_ = 0;
  const Vec3 preset = number_holder[current_effect_index_++];
  damageDisplayer[current_index_++]->DamageStartDisplay(damage, preset.x, preset.y, preset.z);
}

void ParentDamageDisplayController::OnCreate() {
  // DisplayDamage indexes both lists unchecked, so lists that are too short are refused at
  // creation.
  if (damageDisplayer.empty() || std::ssize(number_holder) < max_number_random) {
    Panic(object().Path() + " has too few labels or throws");
  }
}

void ParentDamageDisplayController::OnDisable() {
  // Hidden by hand, so that no half-flown number is there when the bar comes back.
  for (DamageDisplayController* label : damageDisplayer) label->object().SetActive(false);
  current_index_ = 0;
  current_effect_index_ = 0;
}

}  // namespace isles
