#pragma once

#include "engine/scene/component.hpp"

namespace isles {

class InvisibleButtonOutside;
class PlayerCharacter;
class PlayerGoldManager;
class WeaponSlotUIManager;
namespace ui {
class TextInput;
class Toggle;
}  // namespace ui

// The developers' panel. Text that is not a whole number is ignored, and a number is held to what
// a save may contain.
class CheatMenu final : public Component {
 public:
  PlayerGoldManager* playerGoldManager = nullptr;
  PlayerCharacter* player = nullptr;
  WeaponSlotUIManager* weaponSlotUIManager = nullptr;
  InvisibleButtonOutside* invisibleButtonOutside = nullptr;
  ui::TextInput* gold_input = nullptr;
  ui::TextInput* player_level_input = nullptr;
  ui::TextInput* player_exp_input = nullptr;
  ui::TextInput* player_weapon_mastery_input = nullptr;
  ui::TextInput* player_stat_point_input = nullptr;
  ui::Toggle* no_reward_ads = nullptr;
  ui::Toggle* no_cd = nullptr;
  ui::Toggle* no_mana = nullptr;
  ui::Toggle* visual_search = nullptr;

  void ChangeGold();
  void ChangeLevel();
  void ChangeExp();
  void ChangeStatPoints();
  // Of the drawn weapon, if there is one.
  void ChangeWeaponMastery();

  void ToggleNoRewardAds();
  void ToggleNoCD();
  void ToggleNoMana();
  void ToggleVisualSearch();
  void ToggleHideUI();

 private:
  void OnEnable() override;
};

// On the button that opens the panel, which is hidden in a build that does not allow it.
class CheatOpen final : public Component {
 public:
  Object* cheat_menu = nullptr;

  void OpenCheat();
  void CloseCheat() { cheat_menu->SetActive(false); }

 private:
  void OnStart() override;
};

}  // namespace isles
