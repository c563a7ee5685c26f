/*
 * Starts AdMob and then hands unit ids to those of its formats that the game has selected.
 * Completion goes through OnMainThread(), so actionInitCompleted, and with it the next network's
 * Init(), runs on the main thread.
 */
#include "tavrin/ads/admob/advertiser_admob.hpp"

#include "tavrin/ads/admob/admob_thread.hpp"

namespace isles::tavrin {

void AdvertiserAdmob::InitAds(const AdFormats& selected) {
  InitIfSelected(appOpen, selected.appOpen, config().appOpenId);
  InitIfSelected(interstitial, selected.interstitial, config().interstitialId);
  InitIfSelected(banner, selected.banner, config().bannerId);
  InitIfSelected(collapsibleBanner, selected.collapsibleBanner, config().collapsibleBannerId);
  InitIfSelected(rewardedVideo, selected.rewardedVideo, config().rewardedAdId);
}

void AdvertiserAdmob::InitNetwork() {
  AdmobClientOf(this).Initialize(OnMainThread(this, [this] { actionInitCompleted.Invoke(); }));
}

}  // namespace isles::tavrin
