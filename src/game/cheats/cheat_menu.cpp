/*
 * Writes what is typed or toggled on the panel straight into the running game. Text goes through
 * `Typed`, which gives a number within the caller's bounds or nothing, and nothing leaves the
 * value as it was. The toggles write to the flags of `CreativeBuild::instance`, and `OnEnable`
 * copies those flags back into the toggles. `CheatOpen` lets the panel open only if the build's
 * flag allows it.
 */
#include "game/cheats/cheat_menu.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/ui/text_input.hpp"
#include "game/cheats/creative_build.hpp"
#include "game/cheats/invisible_button_outside.hpp"
#include "game/combat/weapons/weapon_object_part.hpp"
#include "game/combat/weapons/weapon_slot_ui.hpp"
#include "game/player/player_character.hpp"
#include "game/player/player_gold_manager.hpp"

namespace isles {
namespace {

// A whole number in decimals, with a sign if need be, and blanks around it.
std::optional<int> Typed(const ui::TextInput& input, int min,
                         int max = std::numeric_limits<int>::max()) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  std::string_view text = input.text();
  // For blank text `find_first_not_of` gives npos, so `min` cuts the whole text; on the next line
  // npos + 1 wraps to 0 and nothing more is cut.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  text.remove_suffix(text.size() - (text.find_last_not_of(kBlanks) + 1));
  // `from_chars` takes a minus but no plus, so the plus is dropped by hand, and "+-5" would
  // otherwise pass as -5.
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-')) return std::nullopt;
  }
  int value = 0;
  const auto [parsed_to, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // With bounds of 0 and 100, "-5" gives 0 and "250" gives 100, but "12a" and a number too big for
  // an int give nothing.
  if (text.empty() || error != std::errc() || parsed_to != text.data() + text.size()) {
    return std::nullopt;
  }
  return std::clamp(value, min, max);
}

}  // namespace

// Needs an instance; `OpenCheat` does not show the panel without one, since `IsSet` is then false.
void CheatMenu::OnEnable() {
  const CreativeBuild& build = *CreativeBuild::instance;
  no_reward_ads->SetOnWithoutNotice(build.isNoadsReward);
  no_cd->SetOnWithoutNotice(build.isNoCooldown);
  no_mana->SetOnWithoutNotice(build.isNoMana);
  visual_search->SetOnWithoutNotice(build.isVisualSearchRange);
}

void CheatMenu::ChangeGold() {
  if (const auto gold = Typed(*gold_input, 0, PlayerGoldManager::max_gold)) {
    playerGoldManager->RewriteCurrentGold(*gold);
  }
}

void CheatMenu::ChangeLevel() {
  if (const auto level = Typed(*player_level_input, 1, EntityBase::MaxLevel)) {
    player->_levelCurrent = *level;
  }
}

void CheatMenu::ChangeExp() {
  if (const auto exp = Typed(*player_exp_input, 0)) player->_expCurrent = *exp;
}

void CheatMenu::ChangeStatPoints() {
  if (const auto points = Typed(*player_stat_point_input, 0)) player->_statPointAvailable = *points;
}

void CheatMenu::ChangeWeaponMastery() {
  const auto level =
      Typed(*player_weapon_mastery_input, 1, WeaponObjectPart::WeaponMasteryLevelMax);
  const WeaponSlotUI* slot = weaponSlotUIManager->selectedSlotNow;
  if (level && slot != nullptr && slot->weapon != nullptr) {
    slot->weapon->RewriteWeaponMasteryLevelExp(*level, 0);
  }
}

void CheatMenu::ToggleNoRewardAds() {
  CreativeBuild::instance->isNoadsReward = no_reward_ads->is_on();
}

void CheatMenu::ToggleNoCD() { CreativeBuild::instance->isNoCooldown = no_cd->is_on(); }

void CheatMenu::ToggleNoMana() { CreativeBuild::instance->isNoMana = no_mana->is_on(); }

void CheatMenu::ToggleVisualSearch() {
  CreativeBuild::instance->isVisualSearchRange = visual_search->is_on();
}

// Takes the same path as the button itself, so the two share one hidden state.
void CheatMenu::ToggleHideUI() { invisibleButtonOutside->ButtonPress(); }

void CheatOpen::OpenCheat() {
  if (CreativeBuild::IsSet(&CreativeBuild::isCanCheatTable)) cheat_menu->SetActive(true);
}

void CheatOpen::OnStart() {
  object().SetActive(CreativeBuild::IsSet(&CreativeBuild::isCanCheatTable));
}

}  // namespace isles
