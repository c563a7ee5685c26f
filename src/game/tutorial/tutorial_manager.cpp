/*
 * Drives the level-up tutorial and the machinery that both tutorials share, with step_ as the
 * state that ties them together. A request starts Begin, which waits for CanBegin, spotlights the
 * first control and pauses the game. A click calls an end method, which checks step_, closes the
 * spotlight and leads to the next step or to Finish. Finish sets step_ back to kNone, which also
 * lets the waiting Begin return.
 */
#include "game/tutorial/tutorial_manager.hpp"

#include "game/hud/black_image_click.hpp"
#include "game/hud/size_tab_collapse_button.hpp"
#include "game/inventory/player_inventory_screen.hpp"
#include "game/player/player_character.hpp"
#include "game/save/player_data_manager.hpp"
#include "game/tutorial/hand_point_controller.hpp"
#include "game/tutorial/spotlight.hpp"

namespace isles {
namespace {
// Longer than the 0.1 seconds in which the darkness closes, so a spotlight has normally closed
// before the next one opens.
constexpr float kStepDelaySeconds = 0.16F;
constexpr float kHandAngle = 30.0F;
constexpr float kHandDistance = 200.0F;
}  // namespace

void TutorialManager::OnStart() {
  const auto record = PlayerDataManager::ReadData<TutorialData>();
  isFirstLevelUp = record.isFirstLevelUp;
  isFirstBuyWeapon = record.isFirstBuyWeapon;
}

void TutorialManager::LevelUp_stateOne_start() {
  if (isFirstLevelUp || level_up_routine_.running()) return;
  level_up_routine_ = StartRoutine(Begin(Step::kCharacterForStats));
}

void TutorialManager::LevelUp_stateOne_end() {
  if (step_ != Step::kCharacterForStats) return;
  LeaveCharacterButton(&TutorialManager::LevelUp_stateTwo_start);
}

void TutorialManager::LevelUp_stateTwo_start() {
  EnterInventory();
  Spotlight(Step::kStatPlus, *levelup_plus_stat, Side::kRight);
  // The darkness, the hand and their tweens run on real time and keep moving while the game stands
  // still.
  PauseTime();
}

void TutorialManager::LevelUp_stateTwo_end() {
  if (step_ != Step::kStatPlus) return;
  CloseSpotlight(*levelup_plus_stat);
  isFirstLevelUp = true;
  // The inventory has been open since EnterInventory, so this toggle closes it.
  inventoryOpen->ToggleInventory();
  UnpauseTime();
  Finish();
}

bool TutorialManager::CanBegin(Step first) const {
  // Checked again on each try, since the points may be spent while the tutorial waits. With none
  // left it goes on waiting until there is one.
  if (first == Step::kCharacterForStats && player->StatPointAvailable() <= 0) return false;
  const bool covered = blackImage->object().active() || player->rating_tab->active();
  // Slow motion would set the time going again when it ends.
  const bool slowed = clock().time_scale() != 1.0F;
  // While the tab slides, its form is not settled, and CharacterButton could pick the wrong one of
  // its two buttons.
  return !isTutorialing() && !covered && !slowed && !player->IsDeath &&
         !sizeTabCollapseButton->isSliding();
}

// It lasts as long as the tutorial does, so that asking again meanwhile changes nothing.
Routine TutorialManager::Begin(Step first) {
  // The blow that brings a level may also bring more levels, the rating prompt or death.
  co_await EndOfFrame();
  const Until can_begin([this, first] { return CanBegin(first); });
  co_await can_begin;

  sizeTabCollapseButton->isTutorialing = true;
  overlayObject->SetActive(false);
  Spotlight(first, CharacterButton(), Side::kLeft);
  PauseTime();

  const Until over([this] { return !isTutorialing(); });
  co_await over;
}

void TutorialManager::LeaveCharacterButton(StepStart next) {
  // The button is looked up anew, so the tab must keep its form from Begin until here; otherwise
  // the close would go to the button that was not lifted.
  CloseSpotlight(CharacterButton());
  // This must come before the delay, which counts game time and would not end at a time scale of
  // 0.
  UnpauseTime();
  StartRoutine(AfterDelay(next));
}

void TutorialManager::EnterInventory() const {
  // A finger that was down on another button as the tutorial began may have toggled it already.
  if (!inventoryOpen->IsInventoryScreenOpen) inventoryOpen->ToggleInventory();
  for (const TutorialUI* button : {levelup_character_1, levelup_character_2}) {
    button->transform().SetLocalScale(Vec3(1.0F));
  }
}

Routine TutorialManager::AfterDelay(StepStart next) {
  // This step matches none of the end methods, so clicks during the delay do nothing, while
  // isTutorialing stays true and keeps the other tutorial waiting.
  step_ = Step::kBetweenSteps;
  co_await Seconds(kStepDelaySeconds);
  (this->*next)();
}

void TutorialManager::Finish() {
  // Time is not touched here: a tutorial that has paused it must unpause it before it finishes.
  step_ = Step::kNone;
  sizeTabCollapseButton->isTutorialing = false;
  overlayObject->SetActive(true);
  shield->SetActive(false);
  handPointController->EndPoint();
}

void TutorialManager::Spotlight(Step step, TutorialUI& control, Side side) {
  step_ = step;
  shield->SetActive(true);
  control.SetTutorialPoint();
  PointAt(control.object(), side);
}

void TutorialManager::CloseSpotlight(TutorialUI& control) const {
  control.ClickedTutorialPoint();
  handPointController->EndPoint();
}

void TutorialManager::PointAt(Object& target, Side side) const {
  const bool mirrored = side == Side::kLeft;
  // From the left, 30 degrees and -200 put the hand at about (-173, -100); from the right, -30 and
  // 200 put it at (173, -100). Either way it starts below the control.
  handPointController->StartPoint(target, mirrored ? kHandAngle : -kHandAngle,
                                  mirrored ? -kHandDistance : kHandDistance, /*isFlip=*/true,
                                  mirrored);
}

TutorialUI& TutorialManager::CharacterButton() const {
  return sizeTabCollapseButton->isMinimize() ? *levelup_character_2 : *levelup_character_1;
}

}  // namespace isles
