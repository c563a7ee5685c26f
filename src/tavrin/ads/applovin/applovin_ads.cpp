/*
 * Implements the AppLovin MAX formats, which hold no ad object of their own: calls go to the
 * shared MaxClient with a kind and a unit id. SubscribeToNetwork() runs before the first load and
 * turns the client's events into the reports of the base classes. Full-screen ads load on request
 * and retry through TAd, while a view, once created, loads by itself.
 */
#include "tavrin/ads/applovin/applovin_ads.hpp"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/scene/world.hpp"
#include "services/services.hpp"
#include "tavrin/common/while_alive.hpp"

namespace isles::tavrin {
namespace {

using services::MaxAdEvents;
using services::MaxAdInfo;
using services::MaxAdKind;
using services::MaxClient;
using services::MaxError;

constexpr float kUnitDpi = 160.0F;

MaxClient& Client(const TAd* ad) { return *ad->world().Get<services::Services>().max; }

// The game has one unit of each kind, so the unit id of an event says nothing new.
template <typename Handler>
auto Handle(const TAd* ad, Handler handler) {
  // A subscription lasts for the whole run, so WhileAlive() has to guard the ad pointers that the
  // handlers hold.
  return WhileAlive(
      ad, [handler](const std::string& /*unit_id*/, const auto& detail) { handler(detail); });
}

MaxAdEvents::Info HandleRevenue(const TAd* ad) {
  return Handle(ad, [ad](const MaxAdInfo& info) {
    ad->OnAdPaid(static_cast<float>(info.revenue), info.network_name);
  });
}

services::MaxAnchor AnchorOf(BannerPosition position) {
  if (position < BannerPosition::TopLeft || position > BannerPosition::BottomRight) {
    throw std::out_of_range("position");
  }
  // Valid only while BannerPosition and MaxAnchor list their places in the same order, from 0 for
  // the top left to 8 for the bottom right. A change to one must be matched in the other.
  return static_cast<services::MaxAnchor>(position);
}

}  // namespace

template <typename Format, MaxAdKind Kind>
void AppLovinFullscreenAd<Format, Kind>::Load() {
  // Checked again at each load, so a retry that comes due after the format was switched off asks
  // for nothing.
  if (!switched_off()) Client(this).LoadAd(Kind, this->ad_unit_id());
}

template <typename Format, MaxAdKind Kind>
bool AppLovinFullscreenAd<Format, Kind>::IsReady() const {
  // The client is asked about the ad only once it is initialised.
  return !switched_off() && Client(this).IsInitialized() &&
         Client(this).IsAdReady(Kind, this->ad_unit_id()) && !this->blocked();
}

template <typename Format, MaxAdKind Kind>
void AppLovinFullscreenAd<Format, Kind>::SubscribeToNetwork() {
  MaxAdEvents events;
  events.loaded =
      Handle(this, [this](const MaxAdInfo& info) { this->ReportLoaded(info.network_name); });
  events.load_failed = Handle(this, [this](const MaxError& error) {
    // A format that has given up loading still reports the failure.
    this->ScheduleRetry();
    this->ReportLoadFailed(error.code_name, error.message);
  });
  events.revenue_paid = HandleRevenue(this);
  events.hidden =
      Handle(this, [this](const MaxAdInfo& info) { this->OnClosed(info.network_name); });
  events.display_failed = Handle(this, [this](const MaxError& error) {
    this->OnDisplayFailed(error.code_name, error.message);
  });
  if constexpr (Kind == MaxAdKind::kRewarded) {
    events.reward_received =
        Handle(this, [this](const MaxAdInfo& info) { this->OnRewardEarned(info.network_name); });
  }
  Client(this).Subscribe(Kind, std::move(events));
}

template <typename Format, MaxAdKind Kind>
void AppLovinFullscreenAd<Format, Kind>::ShowOnNetwork() {
  Client(this).ShowAd(Kind, this->ad_unit_id());
}

// A player who has had the ads removed may still choose to watch one for its reward.
template <typename Format, MaxAdKind Kind>
bool AppLovinFullscreenAd<Format, Kind>::switched_off() const {
  // Init() asks this too, so a rewarded ad gets its unit id even with adRemoved set.
  return Kind == MaxAdKind::kRewarded ? this->adDisabled.Value() : Format::switched_off();
}

// Instantiated here because the member definitions are not visible to other source files.
template class AppLovinFullscreenAd<TAdAppOpen, MaxAdKind::kAppOpen>;
template class AppLovinFullscreenAd<TAdInter, MaxAdKind::kInterstitial>;
template class AppLovinFullscreenAd<TAdRewardedVideo, MaxAdKind::kRewarded>;

template <typename Format, MaxAdKind Kind>
void AppLovinViewAd<Format, Kind>::Load() {
  if (this->switched_off()) return;
  // AnchorOf() runs before the call, so a bad position throws with no view created.
  Client(this).CreateView(Kind, this->ad_unit_id(), AnchorOf(this->position));
  if constexpr (kIsBanner) Client(this).SetBannerBackground(this->ad_unit_id(), Rgb(0x000000));
  Client(this).StartAutoRefresh(Kind, this->ad_unit_id());
}

template <typename Format, MaxAdKind Kind>
bool AppLovinViewAd<Format, Kind>::IsReady() const {
  // Means that the network is up, not that an ad has loaded; blocks do not count for a view.
  return !this->switched_off() && Client(this).IsInitialized();
}

template <typename Format, MaxAdKind Kind>
void AppLovinViewAd<Format, Kind>::SubscribeToNetwork() {
  MaxAdEvents events;
  events.loaded = Handle(this, [this](const MaxAdInfo& info) {
    ReserveSpace();
    this->ReportLoaded(info.network_name);
  });
  events.load_failed = Handle(this, [this](const MaxError& error) {
    // A failed load still reserves the height, and no retry is scheduled, as the view loads by
    // itself.
    ReserveSpace();
    this->ReportLoadFailed(error.code_name, error.message);
  });
  events.revenue_paid = HandleRevenue(this);
  Client(this).Subscribe(Kind, std::move(events));
}

template <typename Format, MaxAdKind Kind>
void AppLovinViewAd<Format, Kind>::SetViewVisible(bool visible) {
  if (visible) {
    Client(this).ShowView(Kind, this->ad_unit_id());
  } else {
    Client(this).HideView(Kind, this->ad_unit_id());
  }
}

template <typename Format, MaxAdKind Kind>
void AppLovinViewAd<Format, Kind>::DestroyView() {
  Client(this).DestroyView(Kind, this->ad_unit_id());
  // Gives back the space that ReserveSpace() claimed.
  if constexpr (kIsBanner) this->bannerSize.Assign(Vec2(0.0F));
}

template <typename Format, MaxAdKind Kind>
void AppLovinViewAd<Format, Kind>::ReserveSpace() {
  if constexpr (kIsBanner) {
    const float height = Client(this).AdaptiveBannerHeight(MaxClient::kFullWidth);
    // Units become pixels: a height of 50 at 320 dots per inch gives 50 * 320 / 160 = 100. The
    // width stays 0.
    this->bannerSize.Assign({0.0F, height * Client(this).ScreenDpi() / kUnitDpi});
  }
}

template class AppLovinViewAd<TAdBanner, MaxAdKind::kBanner>;
template class AppLovinViewAd<TAdMREC, MaxAdKind::kMrec>;

}  // namespace isles::tavrin
