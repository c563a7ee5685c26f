// The entity's stats, HP, mana, experience and regeneration.

#include <algorithm>
#include <array>
#include <cmath>

#include "game/combat/weapons/weapon_object_part.hpp"
#include "game/entity/entity_base.hpp"
#include "game/globals/global_variables.hpp"

namespace isles {
namespace {

// At one point a tick, the player regains about three points a second.
constexpr float kRestoreTickSeconds = 0.33F;
// Ticks in which anyone but the player heals completely.
constexpr int kTicksToHeal = 5;

// Level 1 takes 2 * 1 + 84 = 86 experience; level 10 takes roughly 424.
int ExpToLeave(int level) {
  return ToInt(2.0F * std::pow(static_cast<float>(level), 2.23F) + 84.0F);
}

// The starting stat of 1 gives 100, and each further point adds 5.
int MaximumFor(int stat) { return ToInt(5.0 * stat + 95.0); }

// The saturating sum lets a caller pass a whole maximum as the change without overflow: 90 + 100
// gives 190, cut to 100. A change of 0 still brings a value down to a lowered maximum.
int AddWithin(int value, int change, int max) {
  const int sum = SaturatingAdd(value, change);
  return sum <= 0 ? 0 : std::min(sum, max);
}

// Pairs a stat's saved points with its accessory bonus as member pointers, so one table serves
// reading, spending and resetting.
struct Stat {
  int EntityBase::*spent;
  int EntityBase::*bonus;
};

// In the order of `AttributeName`.
constexpr std::array kStats{
    Stat{&EntityBase::_sp_Melee, &EntityBase::_melee_ac_modify},
    Stat{&EntityBase::_sp_Defense, &EntityBase::_defense_ac_modify},
    Stat{&EntityBase::_sp_Sword, &EntityBase::_sword_ac_modify},
    Stat{&EntityBase::_sp_Gun, &EntityBase::_gun_ac_modify},
    Stat{&EntityBase::_sp_Fruit, &EntityBase::_fruit_ac_modify},
};

// The enum value is the index, so the table and the enum must change together. A value outside the
// table gives null.
const Stat* FindStat(AttributeName name) {
  const auto index = static_cast<std::size_t>(name);
  return index < kStats.size() ? &kStats[index] : nullptr;
}

}  // namespace

// OnStart calls this before EntityStart, so whatever the subclass sets there replaces these
// values.
void EntityBase::SetDefaultStat() {
  _levelCurrent = 1;
  _statPointAvailable = 0;
  for (const Stat& stat : kStats) this->*stat.spent = 1;
  _currentHP = 1;
  entityCurrentMaxHP = 1;
}

int EntityBase::GetStatPointByAttributeName(AttributeName name, bool isForStatScreen) const {
  const Stat* stat = FindStat(name);
  if (stat == nullptr) return 0;
  return SaturatingAdd(this->*stat->spent, isForStatScreen ? 0 : this->*stat->bonus);
}

// Anyone but the player keeps the maxima set elsewhere. For the player, HP grows with Defense and
// mana with Melee, bonuses included: Defense 1 with a bonus of 4 gives 5 * 5 + 95 = 120. Current
// HP and mana are not clamped until their next change.
void EntityBase::UpdateCurrentValue() {
  if (!IsPlayer) return;
  entityCurrentNextLevelExp_ = ExpToLeave(_levelCurrent);
  entityCurrentMaxHP = MaximumFor(GetStatPointByAttributeName(AttributeName::Defense, false));
  entityCurrentMaxMana = MaximumFor(GetStatPointByAttributeName(AttributeName::Melee, false));
}

// When nothing can be spent the value comes back unchanged, so the caller may assign the result
// either way.
int EntityBase::AddSP(int _attribute_sp_now) {
  if (_attribute_sp_now > MaxLevel || _statPointAvailable <= 0) return _attribute_sp_now;
  --_statPointAvailable;
  return _attribute_sp_now + 1;
}

void EntityBase::AddStatPointToAttribute(AttributeName attributeName) {
  if (const Stat* stat = FindStat(attributeName)) this->*stat->spent = AddSP(this->*stat->spent);
  UpdateCurrentValue();
  if (Entity_weaponHolding != nullptr) Entity_weaponHolding->UpdateCurrentValue();
  // A raised maximum leaves HP or mana short of full, and a routine that had ended at full must be
  // started again.
  StartRestore();
  PlayerLogStatBuildEvent();
}

void EntityBase::AddExp(int exp) {
  while (exp >= 1) {
    const int sum = SaturatingAdd(_expCurrent, exp);
    if (sum < entityCurrentNextLevelExp_) {
      _expCurrent = sum;
      return;
    }
    // The surplus is carried on: 100 gained at level 1 with none saved uses 86 and leaves 14 for
    // the next round.
    exp = sum - entityCurrentNextLevelExp_;
    _expCurrent = 0;
    if (_levelCurrent >= MaxLevel - 1) return;
    ++_levelCurrent;
    _statPointAvailable = SaturatingAdd(_statPointAvailable, StatPointPerLevel);
    // Must run inside the loop, because it refreshes the threshold that the next round compares
    // with. An override has to keep that step.
    EntityLevelUp();
  }
}

void EntityBase::EntityLevelUp() {
  IsEntityJustLevelUp = true;
  UpdateCurrentValue();
}

bool EntityBase::ChangeCurrentHP(EntityBase* source, int hp, bool IsDefaultDamageKnockback,
                                 DamageSide damageSide, const Vec3& damageDirection,
                                 float default_force) {
  const bool hurts = hp < 0;
  // A refused blow changes nothing. Healing passes from any source, and so does harm to the
  // player.
  if (hurts && !IsPlayer && (source == nullptr || !source->IsPlayer)) return false;
  // HP changes before EntityDamaged, which reads it to tell whether the blow was fatal.
  AddClampedHP(hp);
  if (hurts) {
    EntityDamaged(source, damageSide);
    SelfInCombat();
    if (IsAnother(source)) SourceInCombat(*source);
    if (IsDefaultDamageKnockback && !IsAlmostZero(damageDirection)) {
      DoKnockback(true, damageDirection, default_force, false, false, MyForceMode::OldForce);
    }
  }
  return DrawOrDie(source);
}

void EntityBase::AddClampedHP(int hp) { _currentHP = AddWithin(_currentHP, hp, MaxHP()); }

bool EntityBase::DrawOrDie(EntityBase* source) {
  // This check comes before the drawing, since a death object has no HP bar to draw on.
  if (IsDeathObject()) return false;
  DrawHealthBar();
  if (_currentHP > 0) return false;
  EntityDeath(source);
  return true;
}

void EntityBase::ChangeCurrentMana(int mana) {
  _currentMana = AddWithin(_currentMana, mana, MaxMana());
  if (!IsDeathObject()) DrawManaBar();
}

bool EntityBase::RestoreHealthPerSecond(int health_restore) {
  if (health_restore <= 0) return false;
  AddClampedHP(health_restore);
  DrawHealthBar();
  return _currentHP < MaxHP();
}

bool EntityBase::RestoreManaPerSecond(int mana_restore) {
  if (mana_restore <= 0) return false;
  ChangeCurrentMana(mana_restore);
  return _currentMana < MaxMana();
}

void EntityBase::UpdateRestoreRate() { not_player_restore_heal_ = MaxHP() / kTicksToHeal; }

void EntityBase::StartRestore() {
  // A second routine beside the first would double the rate, hence the check for a running one.
  if (IsDeathObject() || IsDeath || mana_health_restore_routine_.running()) return;
  mana_health_restore_routine_ = StartRoutine(RestoreManaHealthRoutine());
}

void EntityBase::StopRestore() { mana_health_restore_routine_.Stop(); }

Routine EntityBase::RestoreManaHealthRoutine() {
  for (bool more = true; more;) {
    if (IsPlayer) {
      const bool more_health = RestoreHealthPerSecond(1);
      // Both calls are made before their results are combined; joined directly by ||, mana would
      // wait until health was full.
      const bool more_mana = RestoreManaPerSecond(1);
      co_await Seconds(kRestoreTickSeconds);
      // Started in a fight by a stat point, it asks after its wait whether the fight is still on:
      // a fight that ended meanwhile found it running and did not start it again.
      more = !isInCombat && (more_health || more_mana);
      continue;
    }
    // While a boss is held back here, "more" stays true from the round before, so the routine
    // keeps waiting instead of ending.
    if (!IsBoss || !IsTargetingPlayer) {
      // A boss waits until it has given up, or dodging it for three seconds would undo the fight.
      more = RestoreHealthPerSecond(not_player_restore_heal_);
    }
    co_await Seconds(kRestoreTickSeconds);
  }
}

}  // namespace isles
