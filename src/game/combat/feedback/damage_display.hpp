#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace isles {
namespace ui {
class Text;
}

// One floating number: thrown in an arc, it changes colour and then shrinks away.
class DamageDisplayController final : public Component {
 public:
  ui::Text* text = nullptr;
  Color startColor = kWhite;
  Color endColor = kWhite;

  // Starts afresh even in mid-flight. `angle` is in degrees from the right.
  void DamageStartDisplay(int damage, float started_x, float speed, float angle);

 private:
  void OnStart() override { initialPosition_ = transform().local_position(); }
  Routine DamageMovement(float dt);
  void MoveDamageUI(float dt);

  // What the arc is measured from.
  Vec3 initialPosition_{0.0F};
  Vec2 throw_velocity_{0.0F};
  // The arc's own clock, which runs ahead of the game's.
  float elapsedTime_ = 0.0F;
  RoutineHandle damageMovementRoutine_;
};

// The numbers of one health bar. Labels and throws are each used in turn.
class ParentDamageDisplayController final : public Component {
 public:
  std::vector<DamageDisplayController*> damageDisplayer;
  // At least `max_number_random` throws: x to start from, speed, angle.
  std::vector<Vec3> number_holder;
  int max_number_random = 50;

  // `damage` is the change in HP, and is shown with its sign.
  void DisplayDamage(int damage);

 private:
  void OnCreate() override;
  void OnDisable() override;

  int current_index_ = 0;
  int current_effect_index_ = 0;
};

}  // namespace isles
