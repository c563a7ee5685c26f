#pragma once

#include <string_view>

#include "engine/scene/component.hpp"
#include "game/analytics/event_data.hpp"

namespace isles {

namespace ui {
class Text;
}

// The names of both are sent to analytics.
enum class GoldChangeReason {
  kill_enemy,
  open_ads_chest,
  travel,
  buy_cosmetic,
  buy_boat,
  buy_npc_shop_item,
  reset_stat,
  completed_quest,
  popup_inter_click,
};
enum class CurrencyType { gold_coin, reward_ads };

std::string_view NameOf(GoldChangeReason reason);
std::string_view NameOf(CurrencyType currency);

// The gold on the HUD.
class UI_Gold final : public Component {
 public:
  ui::Text* gold_text = nullptr;
};

// The gold as it is repeated above the modal backdrop.
class UI_Gold_Popup final : public Component {
 public:
  ui::Text* gold_text = nullptr;
  UI_Gold* ui_gold = nullptr;

  void CopyHudLabel();

 private:
  void OnEnable() override { CopyHudLabel(); }
};

// The player's wallet, through which every change of gold passes. It never refuses: buyers ask
// `ComparePlayerGold` first.
class PlayerGoldManager final : public Component {
 public:
  static constexpr int max_gold = 999'999'999;

  UI_Gold* ui_gold = nullptr;
  // May be absent.
  UI_Gold_Popup* ui_gold_popup = nullptr;
  EventDataCurrencyGainGameEvent* event_gain = nullptr;
  EventDataCurrencyLoseGameEvent* event_lose = nullptr;

  int PlayerCurrentGold() const { return current_gold_; }
  // Reports the amount asked for, then changes the balance, which stays within 0 and `max_gold`.
  void AddPlayerGold(int gold, GoldChangeReason reason);
  // Whether a negative amount can be paid, or a positive one held.
  bool ComparePlayerGold(int gold_to_compare) const;
  // Sets the balance as it is given and reports nothing.
  void RewriteCurrentGold(int new_number);

 private:
  int current_gold_ = 0;
};

}  // namespace isles
