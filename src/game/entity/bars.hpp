#pragma once

#include <string_view>

#include "engine/scene/component.hpp"

namespace isles {

class EntityBase;
class ParentDamageDisplayController;
namespace ui {
class Slider;
class Text;
}  // namespace ui

// An entity's HP: on the HUD for the player, floating and facing the camera for an enemy. The
// entity shows and hides it by its object.
class HealthBar final : public Component {
 public:
  bool IsUIHealthBar = false;
  EntityBase* entitySource = nullptr;
  ui::Slider* slider = nullptr;
  // These four may be absent.
  ui::Text* text = nullptr;
  ui::Text* level_text = nullptr;
  ui::Text* enemy_name = nullptr;
  ParentDamageDisplayController* parent_damage_display_controller = nullptr;

  // A drop since the last time is thrown up as a number.
  void Draw(int currentHealth, int maxHealth);
  void DrawEnemyLevel(std::string_view level);

 private:
  void OnCreate() override;
  void OnLateFrame() override;

  int last_health_ = -1;
};

// The player's mana on the HUD.
class ManaBar final : public Component {
 public:
  ui::Slider* slider = nullptr;
  ui::Text* text = nullptr;

  void Draw(int currentMana, int maxMana);
};

}  // namespace isles
