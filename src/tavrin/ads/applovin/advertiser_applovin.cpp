/*
 * Starts AppLovin MAX and then hands unit ids to those of its formats that the game has selected.
 */
#include "tavrin/ads/applovin/advertiser_applovin.hpp"

#include "engine/scene/world.hpp"
#include "services/services.hpp"
#include "tavrin/common/while_alive.hpp"

namespace isles::tavrin {

void AdvertiserAppLovin::InitAds(const AdFormats& selected) {
  InitIfSelected(appOpen, selected.appOpen, config().appOpenId);
  InitIfSelected(interstitial, selected.interstitial, config().interstitialId);
  InitIfSelected(banner, selected.banner, config().bannerId);
  InitIfSelected(MRec, selected.MRec, config().mrecId);
  InitIfSelected(rewardedVideo, selected.rewardedVideo, config().rewardedAdId);
}

void AdvertiserAppLovin::InitNetwork() {
  services::MaxClient& client = *world().Get<services::Services>().max;
  // The key is set before Initialize(). Completion comes later, so WhileAlive() has to guard the
  // captured pointer.
  client.SetSdkKey(config().sdkKey);
  client.Initialize(WhileAlive(this, [this] { actionInitCompleted.Invoke(); }));
}

}  // namespace isles::tavrin
