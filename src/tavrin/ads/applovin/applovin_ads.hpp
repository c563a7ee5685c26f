#pragma once

#include "services/max_client.hpp"
#include "tavrin/ads/fullscreen_ads.hpp"
#include "tavrin/ads/view_ads.hpp"

// The formats of AppLovin MAX. Its client calls back on the main thread.
namespace isles::tavrin {

template <typename Format, services::MaxAdKind Kind>
class AppLovinFullscreenAd final : public Format {
 public:
  void Load() override;
  bool IsReady() const override;
  AdvertiserType advertiserType() const override { return AdvertiserType::Applovin; }

 private:
  void SubscribeToNetwork() override;
  void ShowOnNetwork() override;
  bool switched_off() const override;
};

using AppLovinAdAppOpen = AppLovinFullscreenAd<TAdAppOpen, services::MaxAdKind::kAppOpen>;
using AppLovinAdInterstitial = AppLovinFullscreenAd<TAdInter, services::MaxAdKind::kInterstitial>;
using AppLovinAdRewardedVideo =
    AppLovinFullscreenAd<TAdRewardedVideo, services::MaxAdKind::kRewarded>;

// The view is made once; the client refreshes it, so a failed load is only reported.
template <typename Format, services::MaxAdKind Kind>
class AppLovinViewAd final : public Format {
 public:
  void Load() override;
  bool IsReady() const override;
  AdvertiserType advertiserType() const override { return AdvertiserType::Applovin; }

 private:
  static constexpr bool kIsBanner = Kind == services::MaxAdKind::kBanner;

  void SubscribeToNetwork() override;
  void SetViewVisible(bool visible) override;
  void DestroyView() override;
  void ReserveSpace();
};

using AppLovinAdBanner = AppLovinViewAd<TAdBanner, services::MaxAdKind::kBanner>;
using AppLovinAdMREC = AppLovinViewAd<TAdMREC, services::MaxAdKind::kMrec>;

}  // namespace isles::tavrin
