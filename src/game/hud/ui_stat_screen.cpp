/*
 * Draws the stat rows and spends points from them. A row reads its points from the player through
 * the screen, while the weapon bonus is pushed to it and remembered. A click spends a point,
 * redraws both views of that row and the points left, and has the screen cover the add buttons
 * when none remain. On start, rows are cleared of bonuses before the held weapon's is put back.
 */
#include "game/hud/ui_stat_screen.hpp"

#include <fmt/format.h>

#include "engine/ui/text.hpp"
#include "game/combat/weapons/weapon_object_part.hpp"
#include "game/player/player_character.hpp"

namespace isles {

void UI_StatBase::AddButtonClick() {
  PlayerCharacter& player = *ui_stat_screen->playerCharacter;
  player.AddStatPointToAttribute(attribute_name);
  RedrawBaseStat();
  // The combined text contains the points too, so it is rebuilt with the remembered bonus: 12
  // points with a bonus of 5 go from "12 (+5)" to "13 (+5)".
  RedrawOtherStat(last_total_number_);
  ui_stat_screen->DrawAvailablePoints();
  if (player.StatPointAvailable() <= 0) ui_stat_screen->HideAllAddButton();
}

// Written even while the plain number is hidden, since `RedrawOtherStat` shows it again without
// setting its text.
void UI_StatBase::RedrawBaseStat() { base_stat_number->SetText(fmt::to_string(points())); }

void UI_StatBase::RedrawOtherStat(int total_number) {
  last_total_number_ = total_number;
  const bool has_bonus = total_number > 0;
  if (has_bonus) other_stat_plus_number->SetText(fmt::format("{} (+{})", points(), total_number));
  // Exactly one of the two texts is on at a time.
  base_stat_number->object().SetActive(!has_bonus);
  other_stat_plus_number->object().SetActive(has_bonus);
}

int UI_StatBase::points() const {
  return ui_stat_screen->playerCharacter->GetStatPointByAttributeName(attribute_name, true);
}

void UI_StatScreen::OnStart() {
  RedrawAllOnStart();
  // The screen may not start until it is first opened, just after it has drawn the bonus.
  ShowHeldWeaponBonus();
}

void UI_StatScreen::DrawAvailablePoints() {
  available_points->SetText(fmt::to_string(playerCharacter->StatPointAvailable()));
}

void UI_StatScreen::RedrawAllOnStart() {
  OfferPoints(playerCharacter->StatPointAvailable() > 0);
  DrawAvailablePoints();
  for (UI_StatBase* row : rows) row->RedrawOtherStat(0);
  RedrawAllStat();
}

void UI_StatScreen::RedrawAllStat() {
  for (UI_StatBase* row : rows) row->RedrawBaseStat();
}

void UI_StatScreen::RedrawOtherStat(AttributeName attributeName, int total_number) {
  for (UI_StatBase* row : rows) {
    if (row->attribute_name == attributeName) row->RedrawOtherStat(total_number);
  }
}

// Sets the colour of the count and the covers together; the count's text is left to
// `DrawAvailablePoints`.
void UI_StatScreen::OfferPoints(bool any) {
  available_points->SetStyle(any ? green : red);
  for (Object* cover : grey_btns) cover->SetActive(!any);
}

void UI_StatScreen::ShowHeldWeaponBonus() {
  if (const WeaponObjectPart* weapon = playerCharacter->Entity_weaponHolding) {
    RedrawOtherStat(weapon->weaponAttributeName, weapon->value_affect_attribute);
  }
}

}  // namespace isles
