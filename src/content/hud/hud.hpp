#pragma once

#include <array>

#include "content/widgets/widgets.hpp"

namespace isles {

class BlackImageClick;
class ButtonAttackEffect;
class ButtonExplodeTwiceColorEffect;
class ButtonSmallerBiggerClickEffect;
class SizeTabCollapseButton;
class UI_Gold;
class UI_Gold_Popup;
class UI_LevelAndEXP;
class UI_WeaponMastery;

// The looks of the movement stick.
struct MoveStickParts {
  // "move_stick": the part of the screen in which a finger calls the stick up.
  Object* zone = nullptr;
  ui::RectTransform* background = nullptr;
  ui::RectTransform* handle = nullptr;
  // Hidden samples of the handle.
  ui::Image* normal_handle = nullptr;
  ui::Image* holding_handle = nullptr;
};

// The looks of the attack stick, a skill button or the dash.
struct SkillButtonParts {
  // Always shown: for the `DynamicSkill`.
  Object* place = nullptr;
  // What the finger lands on, and what is hidden without a skill: for the joystick. It has a
  // `TrackDesign`, which reports each press by itself.
  Object* stick = nullptr;
  ui::RectTransform* background = nullptr;
  // Hidden at first, with the handle inside it.
  ui::RectTransform* range = nullptr;
  ui::RectTransform* handle = nullptr;
  ui::Image* icon = nullptr;
  // Each hidden at first.
  Object* cooldown_cover = nullptr;
  ui::Text* cooldown_text = nullptr;
  Object* locked = nullptr;
  Object* locked_cover = nullptr;
  Object* locked_ring = nullptr;
  ui::Text* locked_level = nullptr;

  ButtonSmallerBiggerClickEffect* tween_effect = nullptr;
  ButtonAttackEffect* attack_effect = nullptr;
  ButtonExplodeTwiceColorEffect* skill_effect = nullptr;
};

struct WeaponSlotParts {
  // Always shown, as an empty slot: for the `WeaponSlotUI`.
  Object* place = nullptr;
  // Its icon is the weapon's.
  widgets::Button button;
  Object* selected = nullptr;
};

// The controls of a boat, each hidden at first.
struct BoatParts {
  widgets::Button board;
  widgets::Button leave;
  // Its icon is the fan.
  widgets::Button forward;
  ui::Slider* steering = nullptr;
};

// The game scene's screen canvas, laid out and dressed: `world.Get<Hud>()`. The builders that come
// after `BuildHud` give its parts their behaviour. Every control already has its `TrackDesign`.
struct Hud {
  Object* canvas = nullptr;

  // Layers over the whole screen, from back to front.
  // For what follows things in the world: lock icons.
  Object* markers = nullptr;
  // Everything from `health` down, inside the safe area. It is unseen while the backdrop is up.
  Object* controls = nullptr;
  // Within that, for the top centre: it begins where the banner ad ends.
  Object* below_banner = nullptr;
  BlackImageClick* backdrop = nullptr;
  // Windows that open over the backdrop.
  Object* screens = nullptr;
  // What opens over a window, or by itself.
  Object* popups = nullptr;
  Object* tutorial = nullptr;

  widgets::Bar health;
  widgets::Bar mana;
  UI_LevelAndEXP* level = nullptr;
  UI_Gold* gold = nullptr;
  UI_Gold_Popup* gold_popup = nullptr;
  // An empty 600 x 170 at the left edge, under the gold.
  Object* quest_place = nullptr;

  SizeTabCollapseButton* menu_tab = nullptr;
  widgets::Button character_button;
  // Its twin on the collapsed tab.
  widgets::Button small_character_button;
  widgets::Button wardrobe_button;
  widgets::Button shop_button;
  widgets::Button map_button;
  widgets::Button settings_button;

  MoveStickParts move_stick;
  // Holds the next four, and is hidden aboard a boat.
  Object* skills = nullptr;
  SkillButtonParts attack;
  SkillButtonParts first_skill;
  SkillButtonParts second_skill;
  SkillButtonParts dash;
  widgets::Button jump_button;
  widgets::Button lock_button;
  // Holds the next two, and is hidden aboard a boat.
  Object* weapons = nullptr;
  std::array<WeaponSlotParts, 3> weapon_slots;
  UI_WeaponMastery* mastery = nullptr;
  BoatParts boat;
};

void BuildHud(World& world);

}  // namespace isles
