/*
 * Keeps the gold balance and its labels in step. `AddPlayerGold` reports a change, clamps it and
 * redraws, while `RewriteCurrentGold` only sets and redraws. Analytics receives the names that
 * `NameOf` gives.
 */
#include "game/player/player_gold_manager.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/ui/text.hpp"
#include "game/globals/global_variables.hpp"

namespace isles {

std::string_view NameOf(GoldChangeReason reason) {
  // In the order of the enumerators, whose values are the indices: `travel` is 2 and gives the
  // third name. A new reason needs its name at the same place.
  static constexpr std::array kNames{
      "kill_enemy",        "open_ads_chest", "travel",          "buy_cosmetic",      "buy_boat",
      "buy_npc_shop_item", "reset_stat",     "completed_quest", "popup_inter_click",
  };
  return kNames.at(static_cast<std::size_t>(reason));
}

std::string_view NameOf(CurrencyType currency) {
  return currency == CurrencyType::gold_coin ? "gold_coin" : "reward_ads";
}

void UI_Gold_Popup::CopyHudLabel() { gold_text->SetText(ui_gold->gold_text->text()); }

void PlayerGoldManager::AddPlayerGold(int gold, GoldChangeReason reason) {
  const int amount = ToInt(std::fabs(gold));
  const std::string currency(NameOf(CurrencyType::gold_coin));
  const std::string why(NameOf(reason));
  if (gold < 0) {
    event_lose->Raise({amount, currency, why});
  } else {
    event_gain->Raise({amount, currency, why});
  }
  const int sum = SaturatingAdd(current_gold_, gold);
  // Each direction is clamped at its own end: 300 with -1000 becomes 0, though 1000 was reported,
  // and a gain stops at `max_gold`. The saturating sum cannot wrap round before the clamp.
  current_gold_ = gold < 0 ? std::max(sum, 0) : std::min(sum, max_gold);
  ui_gold->gold_text->SetText(GlobalVariables::FormatNumberWithCommas(current_gold_));
  // A hidden popup copies the label when it is shown.
  if (ui_gold_popup != nullptr && ui_gold_popup->object().active()) ui_gold_popup->CopyHudLabel();
}

bool PlayerGoldManager::ComparePlayerGold(int gold_to_compare) const {
  const int balance = SaturatingAdd(current_gold_, gold_to_compare);
  // Paying the whole balance is allowed, as is reaching `max_gold` exactly.
  return gold_to_compare < 0 ? balance >= 0 : balance <= max_gold;
}

void PlayerGoldManager::RewriteCurrentGold(int new_number) {
  current_gold_ = new_number;
  const std::string label = GlobalVariables::FormatNumberWithCommas(new_number);
  ui_gold->gold_text->SetText(label);
  if (ui_gold_popup != nullptr) ui_gold_popup->gold_text->SetText(label);
}

}  // namespace isles
