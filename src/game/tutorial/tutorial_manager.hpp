#pragma once

#include "engine/scene/component.hpp"

namespace isles {

class BlackImageClick;
class HandPointController;
class InventoryOpenButton;
class ParentHoldSlot;
class PlayerCharacter;
class SizeTabCollapseButton;
class TutorialParentUI;
class TutorialUI;
enum class WeaponType;

// Runs the two tutorials, each once for a player. A step lifts one control above the darkness and
// points at it, and that control's click ends the step; at any other time the ends do nothing.
//
// A tutorial that is asked for waits until it can be played to its end: until the player is alive,
// no screen or prompt is open, and the other tutorial is over.
class TutorialManager final : public Component {
 public:
  PlayerCharacter* player = nullptr;
  BlackImageClick* blackImage = nullptr;
  SizeTabCollapseButton* sizeTabCollapseButton = nullptr;
  InventoryOpenButton* inventoryOpen = nullptr;
  HandPointController* handPointController = nullptr;
  // Hidden while a tutorial runs.
  Object* overlayObject = nullptr;
  // Stops every finger that misses the lifted control, between two steps too.
  Object* shield = nullptr;

  // The character button on the tab's big form, and on its small one.
  TutorialUI* levelup_character_1 = nullptr;
  TutorialUI* levelup_character_2 = nullptr;
  TutorialUI* levelup_plus_stat = nullptr;
  ParentHoldSlot* item_holders = nullptr;
  TutorialParentUI* parent_hold_items = nullptr;
  TutorialUI* equipButton = nullptr;
  // The yes of the question that comes before a fruit is eaten.
  Object* button_eat_fruit = nullptr;
  Object* button_back_inventory = nullptr;
  TutorialUI* slot_first = nullptr;
  TutorialUI* slot_second = nullptr;
  TutorialUI* slot_third = nullptr;

  // Whether each tutorial is done.
  bool isFirstLevelUp = false;
  bool isFirstBuyWeapon = false;

  bool isTutorialing() const { return step_ != Step::kNone; }

  // The character button, then the plus of a stat.
  void LevelUp_stateOne_start();
  void LevelUp_stateOne_end();
  void LevelUp_stateTwo_end();

  // The character button, the new weapon's tile, equip, back, and the weapon's hotbar slot.
  void FirstBuy_stateOne_start();
  void FirstBuy_stateOne_end();
  void FirstBuy_stateThree_end();
  void FirstBuy_stateFive_start();
  void FirstBuy_stateFive_end();

  void PauseTime() const { clock().SetTimeScale(0.0F); }
  void UnpauseTime() const { clock().SetTimeScale(1.0F); }

 private:
  // Whose click is awaited.
  enum class Step {
    kNone,
    kBetweenSteps,
    kCharacterForStats,
    kStatPlus,
    kCharacterForBag,
    kWeaponTile,
    kEquip,
    kBack,
    kHotbarSlot,
  };
  // From which side the hand comes.
  enum class Side { kLeft, kRight };
  using StepStart = void (TutorialManager::*)();

  void OnStart() override;

  void LevelUp_stateTwo_start();
  void FirstBuy_stateTwo_start();
  void FirstBuy_stateTwo_end();
  void FirstBuy_stateThree_start();
  Routine FirstBuy_stateFour_start();

  bool CanBegin(Step first) const;
  Routine Begin(Step first);
  void LeaveCharacterButton(StepStart next);
  void EnterInventory() const;
  Routine AfterDelay(StepStart next);
  void Finish();

  void Spotlight(Step step, TutorialUI& control, Side side);
  void CloseSpotlight(TutorialUI& control) const;
  void PointAt(Object& target, Side side) const;
  TutorialUI& CharacterButton() const;
  TutorialUI& HotbarSlot() const;

  Step step_ = Step::kNone;
  WeaponType temp_weapon_type_{};
  RoutineHandle level_up_routine_;
  RoutineHandle first_buy_routine_;
};

}  // namespace isles
