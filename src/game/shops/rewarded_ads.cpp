/*
 * Binds a reward to its owner's life and hands it to the rewarded video as a callback, or, when
 * the build flag is set, runs it on the spot.
 */
#include "game/shops/rewarded_ads.hpp"

#include <utility>

#include "game/cheats/creative_build.hpp"
#include "tavrin/ads/ad_manager.hpp"
#include "tavrin/ads/fullscreen_ads.hpp"
#include "tavrin/common/while_alive.hpp"

namespace isles {

void ShowRewardedAd(const Component& owner, std::string_view placement,
                    std::function<void()> reward) {
  auto on_earned = [reward = std::move(reward)](const tavrin::AdResult& /*result*/) { reward(); };
  tavrin::TavrinAdManager::Instance().rewardedVideo->Show(
      placement, {}, tavrin::WhileAlive(&owner, std::move(on_earned)));
}

void OfferReward(const Component& owner, std::string_view placement, std::function<void()> reward) {
  if (CreativeBuild::IsSet(&CreativeBuild::isNoadsReward)) {
    // The reward has already run by the time OfferReward returns.
    reward();
  } else {
    ShowRewardedAd(owner, placement, std::move(reward));
  }
}

}  // namespace isles
