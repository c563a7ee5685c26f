/*
 * Brings an entity to life and passes its state to its bars and animator. The order in OnStart
 * matters: the subclass's values replace the defaults, the maxima are derived from them, and the
 * regeneration rate from the maximum HP.
 */
#include "game/entity/entity_base.hpp"

#include "engine/animation/animator.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "game/entity/bars.hpp"
#include "game/entity/character_controller_script.hpp"
#include "game/locomotion/move_behaviour.hpp"

namespace isles {

void EntityBase::OnCreate() {
  if (LockTargetIconPosition == nullptr && !object().children().empty()) {
    LockTargetIconPosition = object().children().back();
  }
}

void EntityBase::OnStart() {
  SetDefaultStat();
  EntityStart();
  Entity_navmeshAgent = object().Find<NavAgent>();
  if (!IsDeathObject()) moveBehaviour->MoveBehaviorStart();
  UpdateCurrentValue();
  UpdateRestoreRate();
  StartRestore();
  EntityStartDone();
  if (IsPlayer) {
    _currentHP = MaxHP();
    _currentMana = MaxMana();
    // Filling the fields above does not redraw the bars; these two calls do.
    ChangeCurrentHP(this, 0);
    ChangeCurrentMana(0);
  }
}

void EntityBase::OnDisable() { on_cut_off.Invoke(); }

void EntityBase::ShowHealthBar() {
  if (_healthBar != nullptr) _healthBar->object().SetActive(true);
}

void EntityBase::HideHealthBar() {
  if (_healthBar != nullptr) _healthBar->object().SetActive(false);
}

// Used without a null check, unlike the mana bar, so anyone who is not a death object needs one
// wired.
void EntityBase::DrawHealthBar() { _healthBar->Draw(_currentHP, MaxHP()); }

void EntityBase::DrawManaBar() {
  if (_manaBar != nullptr) _manaBar->Draw(_currentMana, MaxMana());
}

// Without the flag, "script" must not be null. Going back is skipped when the set being worn has
// the same name as the normal one.
void EntityBase::ChangeEntityAnimatorController(bool isBackToNormalController,
                                                const CharacterControllerScriptBase* script) {
  if (isBackToNormalController) {
    if (animatorController->name == normal_AnimatorController->name) return;
    script = normal_AnimatorController;
  }
  animatorController = script;
  animator->SetController(script->GetAnimatorController());
}

}  // namespace isles
