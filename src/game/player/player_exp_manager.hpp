#pragma once

#include "engine/scene/component.hpp"

namespace isles {

class PlayerCharacter;
class UI_StatScreen;
namespace ui {
class Slider;
class Text;
}  // namespace ui

// The level and the experience bar on the HUD.
class UI_LevelAndEXP final : public Component {
 public:
  ui::Text* level_text = nullptr;
  ui::Slider* exp_bar = nullptr;
};

// The way by which the player gains experience, so that the screens that show it keep up.
class PlayerExpManager final : public Component {
 public:
  PlayerCharacter* player = nullptr;
  UI_LevelAndEXP* ui_level_exp = nullptr;
  UI_StatScreen* ui_stat_screen = nullptr;

  void InitStart() { RedrawUI(); }
  void RedrawUI();
  void AddExpToPlayer(int exp);
};

}  // namespace isles
