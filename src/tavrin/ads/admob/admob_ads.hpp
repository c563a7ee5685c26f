#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "services/admob_client.hpp"
#include "tavrin/ads/fullscreen_ads.hpp"
#include "tavrin/ads/view_ads.hpp"

// The formats of AdMob. Whatever its client reports is posted to the main thread first.
namespace isles::tavrin {

// Holds at most one loaded ad.
template <typename Format, services::AdmobAdKind Kind>
class AdmobFullscreenAd final : public Format {
 public:
  void Load() override;
  bool IsReady() const override;
  AdvertiserType advertiserType() const override { return AdvertiserType::Admob; }

 private:
  void OnLoaded(std::shared_ptr<services::AdmobFullscreenAd> ad);
  void OnLoadFailed(const std::optional<services::AdmobError>& error);
  void ShowOnNetwork() override;

  std::shared_ptr<services::AdmobFullscreenAd> ad_;
};

using AdmobAdAppOpen = AdmobFullscreenAd<TAdAppOpen, services::AdmobAdKind::kAppOpen>;
using AdmobAdInterstitial = AdmobFullscreenAd<TAdInter, services::AdmobAdKind::kInterstitial>;
using AdmobAdRewardedVideo = AdmobFullscreenAd<TAdRewardedVideo, services::AdmobAdKind::kRewarded>;

// What the two banners share. Each load replaces the view.
class AdmobBannerBase : public TAdBanner {
 public:
  AdvertiserType advertiserType() const override { return AdvertiserType::Admob; }

 protected:
  void LoadNewView(services::AdmobAnchor anchor, const services::AdmobRequest& request,
                   bool visible);
  void SetViewVisible(bool visible) override;
  bool has_view() const { return view_ != nullptr; }
  bool loading() const { return loading_; }

 private:
  void DestroyView() override;
  void OnLoaded();
  void OnLoadFailed(const services::AdmobError& error);
  void PublishSize();

  std::unique_ptr<services::AdmobBannerView> view_;
  bool loading_ = false;
};

// An adaptive anchored banner. It cannot sit at the middle of the left or right edge.
class AdmobAdBanner final : public AdmobBannerBase {
 public:
  void Load() override;
  bool IsReady() const override { return !switched_off(); }
  // Comes back with a fresh ad.
  void ShowByOther() override;
};

// A banner that opens large and folds away, at the middle of the top or bottom edge.
class AdmobAdCollapsibleBanner final : public AdmobBannerBase {
 public:
  void Load() override;
  bool IsReady() const override { return !switched_off() && has_view() && !blocked(); }
  void Show(std::string_view placement) override;
};

}  // namespace isles::tavrin
