/*
 * Holds the ad placements' texts as compile-time constants in a struct that serves only as a
 * scope; the views point at string literals, so they stay valid for the whole run.
 */
#pragma once

#include <string_view>

namespace isles {

// The placements at which the game shows ads.
struct GlobalAdsPlaceName {
  static constexpr std::string_view Reward_CosmeticBuy = "reward_cosmetic_bought";
  static constexpr std::string_view Reward_BoatBuy = "reward_boat_bought";
  static constexpr std::string_view Reward_PopupInter = "reward_popup_inter";
  static constexpr std::string_view Banner_Top = "banner_top_center";
  static constexpr std::string_view AppOpen_Pause = "appOpen_game_pause";
  static constexpr std::string_view Interstitial = "interstitial";
};

}  // namespace isles
