/*
 * Turns current and maximum amounts into slider fills and "current/max" labels. Values are pushed
 * in through the Draw calls; the HP bar also keeps the last amount drawn, so a fall between two
 * draws becomes a damage number.
 */
#include "game/entity/bars.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ui/controls.hpp"
#include "engine/ui/text.hpp"
#include "game/combat/feedback/damage_display.hpp"
#include "game/entity/entity_base.hpp"
#include "game/globals/global_variables.hpp"

namespace isles {
namespace {

// Writes "current/max" and gives the fraction.
float DrawAmount(ui::Text* text, int current, int max) {
  if (text != nullptr) text->SetText(fmt::format("{}/{}", current, max));
  // The casts keep the fraction: 50 of 200 gives 0.25, where integer division would give 0. A
  // maximum of 0 gives an empty bar.
  return max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0.0F;
}

}  // namespace

void HealthBar::OnCreate() {
  if (enemy_name != nullptr && !entitySource->IsPlayer && !entitySource->IsDeathObject()) {
    enemy_name->SetText(entitySource->Entity_Name);
  }
}

void HealthBar::Draw(int currentHealth, int maxHealth) {
  const float fill = DrawAmount(text, currentHealth, maxHealth);
  // A sliver of HP is raised to the minimum fill, so that it can't be mistaken for 0.
  slider->SetValue(fill > 0.0F ? std::max(fill, GlobalVariables::min_hp_slider_value) : 0.0F);
  // Starting from -1, the first draw can't count as a drop. Later, 80 to 65 passes on -15.
  if (parent_damage_display_controller != nullptr && currentHealth < last_health_) {
    parent_damage_display_controller->DisplayDamage(currentHealth - last_health_);
  }
  last_health_ = currentHealth;
}

void HealthBar::DrawEnemyLevel(std::string_view level) { level_text->SetText(level); }

void HealthBar::OnLateFrame() {
  const Transform* camera = GlobalVariables::mainCameraTransform();
  if (!IsUIHealthBar && camera != nullptr) transform().SetRotation(LookRotation(camera->forward()));
}

void ManaBar::Draw(int currentMana, int maxMana) {
  slider->SetValue(DrawAmount(text, currentMana, maxMana));
}

}  // namespace isles
