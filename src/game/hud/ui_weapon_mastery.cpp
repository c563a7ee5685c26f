/*
 * Writes the level and fills the bar by the share of experience gained. The casts keep the
 * fraction: 30 of 120 gives 0.25, not 0.
 */
#include "game/hud/ui_weapon_mastery.hpp"

#include <fmt/format.h>

#include "engine/ui/controls.hpp"
#include "engine/ui/text.hpp"

namespace isles {

void UI_WeaponMastery::DrawWeaponMastery(int level_mastery, int exp_current, int exp_next_level) {
  text->SetText(fmt::format("等级{}", level_mastery));
  weapon_mastery_bar->SetValue(static_cast<float>(exp_current) /
                               static_cast<float>(exp_next_level));
}

}  // namespace isles
