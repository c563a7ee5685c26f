#pragma once

#include "engine/scene/component.hpp"

namespace isles {

namespace ui {
class Slider;
class Text;
}  // namespace ui

// The drawn weapon's mastery level and its progress to the next.
class UI_WeaponMastery final : public Component {
 public:
  ui::Text* text = nullptr;
  ui::Slider* weapon_mastery_bar = nullptr;

  void DrawWeaponMastery(int level_mastery, int exp_current, int exp_next_level);
};

}  // namespace isles
