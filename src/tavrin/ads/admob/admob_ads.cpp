/*
 * Implements the AdMob formats: full-screen ads that hold one loaded ad object, and two banners
 * that build a new view for a load. Client callbacks pass through OnMainThread(), so their
 * handlers change the members on the main thread. A failed load asks TAd for a retry, which comes
 * back through Load(). Banners publish their size in pixels when a view has loaded or gone.
 */
#include "tavrin/ads/admob/admob_ads.hpp"

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

#include "tavrin/ads/admob/admob_thread.hpp"

namespace isles::tavrin {
namespace {

using services::AdmobAdKind;
using services::AdmobAnchor;
using services::AdmobError;

constexpr double kMicrosPerUnit = 1e6;

// Divides as a double before narrowing to float: 2,500,000 micros become 2.5.
auto HandleRevenue(const TAd* ad) {
  return OnMainThread(ad, [ad](std::int64_t micros) {
    ad->OnAdPaid(static_cast<float>(static_cast<double>(micros) / kMicrosPerUnit),
                 kAdmobNetworkName);
  });
}

// AdMob has its own set of anchors, so positions are matched by name; one without a case throws.
AdmobAnchor AnchorOf(BannerPosition position) {
  switch (position) {
    case BannerPosition::TopLeft:
      return AdmobAnchor::kTopLeft;
    case BannerPosition::TopCenter:
      return AdmobAnchor::kTop;
    case BannerPosition::TopRight:
      return AdmobAnchor::kTopRight;
    case BannerPosition::Centered:
      return AdmobAnchor::kCenter;
    case BannerPosition::BottomLeft:
      return AdmobAnchor::kBottomLeft;
    case BannerPosition::BottomCenter:
      return AdmobAnchor::kBottom;
    case BannerPosition::BottomRight:
      return AdmobAnchor::kBottomRight;
    default:
      throw std::out_of_range("position");
  }
}

// Not from the game's random source: it must differ between runs, and must not disturb them.
std::string NewGuid() {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::random_device source;
  // The fixed 4 and the v follow the layout of a version 4 UUID: v becomes one of kDigits[8] to
  // kDigits[11], that is 8, 9, a or b.
  std::string guid = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";
  for (char& place : guid) {
    if (place == 'x') place = kDigits[source() % kDigits.size()];
    if (place == 'v') place = kDigits[8 + source() % 4];
  }
  return guid;
}

}  // namespace

template <typename Format, AdmobAdKind Kind>
void AdmobFullscreenAd<Format, Kind>::Load() {
  // Dropping the old ad first makes IsReady() false until the new one arrives.
  ad_.reset();
  const auto done = [this](const auto& ad, const std::optional<AdmobError>& error) {
    if (ad && !error) {
      OnLoaded(ad);
    } else {
      OnLoadFailed(error);
    }
  };
  AdmobClientOf(this).Load(Kind, this->ad_unit_id(), {.ad_manager = Kind != AdmobAdKind::kRewarded},
                           OnMainThread(this, done));
}

template <typename Format, AdmobAdKind Kind>
bool AdmobFullscreenAd<Format, Kind>::IsReady() const {
  return !this->switched_off() && ad_ && ad_->CanShow() && !this->blocked();
}

template <typename Format, AdmobAdKind Kind>
void AdmobFullscreenAd<Format, Kind>::OnLoaded(std::shared_ptr<services::AdmobFullscreenAd> ad) {
  ad_ = std::move(ad);
  // Attached before the result is raised, because a listener may show the ad at once.
  ad_->Attach({.paid = HandleRevenue(this),
               .closed = OnMainThread(this, [this] { this->OnClosed(kAdmobNetworkName); }),
               .failed = OnMainThread(this, [this](const AdmobError& error) {
                 this->OnDisplayFailed(std::to_string(error.code), error.message);
               })});
  this->ReportLoaded({});
}

template <typename Format, AdmobAdKind Kind>
void AdmobFullscreenAd<Format, Kind>::OnLoadFailed(const std::optional<AdmobError>& error) {
  // A format that has given up loading still reports the failure.
  this->ScheduleRetry();
  // A null ad that came without an error ends up here too, and is reported with empty texts.
  this->ReportLoadFailed(error ? std::to_string(error->code) : "", error ? error->message : "");
}

template <typename Format, AdmobAdKind Kind>
void AdmobFullscreenAd<Format, Kind>::ShowOnNetwork() {
  // Needs a loaded ad in ad_, which IsReady() checks. The constexpr branch spares the other
  // formats from having an OnRewardEarned().
  if constexpr (Kind == AdmobAdKind::kRewarded) {
    ad_->Show(OnMainThread(this, [this] { this->OnRewardEarned(kAdmobNetworkName); }));
  } else {
    ad_->Show({});
  }
}

// The templates are defined in this source file, so a combination used elsewhere must be
// instantiated here or it will not link.
template class AdmobFullscreenAd<TAdAppOpen, AdmobAdKind::kAppOpen>;
template class AdmobFullscreenAd<TAdInter, AdmobAdKind::kInterstitial>;
template class AdmobFullscreenAd<TAdRewardedVideo, AdmobAdKind::kRewarded>;

void AdmobBannerBase::LoadNewView(AdmobAnchor anchor, const services::AdmobRequest& request,
                                  bool visible) {
  loading_ = true;
  // The old view goes before the new one is created. Handlers and visibility are set before
  // Load(), so they are in place for its first event.
  view_.reset();
  services::AdmobClient& client = AdmobClientOf(this);
  view_ = client.CreateBanner(ad_unit_id(), client.AdaptiveBannerSize(), anchor);
  view_->Attach(
      {.loaded = OnMainThread(this, [this] { OnLoaded(); }),
       .load_failed = OnMainThread(this, [this](const AdmobError& error) { OnLoadFailed(error); }),
       .paid = HandleRevenue(this)});
  SetViewVisible(visible);
  view_->Load(request);
}

void AdmobBannerBase::SetViewVisible(bool visible) {
  if (!view_) return;
  if (visible) {
    view_->Show();
  } else {
    view_->Hide();
  }
}

void AdmobBannerBase::DestroyView() {
  view_.reset();
  // Without this, AdmobAdBanner::Load() would go on refusing after a view was destroyed in
  // mid-load.
  loading_ = false;
  PublishSize();
}

void AdmobBannerBase::OnLoaded() {
  loading_ = false;
  PublishSize();
  ReportLoaded(kAdmobNetworkName);
}

void AdmobBannerBase::OnLoadFailed(const AdmobError& error) {
  loading_ = false;
  if (!ScheduleRetry()) return;
  PublishSize();
  ReportLoadFailed(std::to_string(error.code), error.message);
}

void AdmobBannerBase::PublishSize() {
  bannerSize.Assign(view_ ? view_->SizeInPixels() : Vec2(0.0F));
}

void AdmobAdBanner::Load() {
  if (!switched_off() && !loading()) LoadNewView(AnchorOf(position), {}, wanted());
}

void AdmobAdBanner::ShowByOther() {
  if (!wanted()) return;
  // Load() does nothing while another load is under way; the next line then makes the view at hand
  // visible.
  Load();
  SetViewVisible(true);
}

void AdmobAdCollapsibleBanner::Load() {
  if (switched_off()) return;
  const AdmobAnchor anchor = AnchorOf(position);
  // Checked before LoadNewView(), so a position that throws leaves the current view in place.
  if (anchor != AdmobAnchor::kTop && anchor != AdmobAnchor::kBottom) {
    throw std::out_of_range("position");
  }
  services::AdmobRequest request;
  request.extras["collapsible"] = anchor == AdmobAnchor::kBottom ? "bottom" : "top";
  request.extras["collapsible_request_id"] = NewGuid();
  LoadNewView(anchor, request, false);
}

void AdmobAdCollapsibleBanner::Show(std::string_view placement) {
  // The id is empty if Init() returned before storing one; the others are then left unblocked.
  if (!switched_off() && !ad_unit_id().empty()) BlockOthers();
  AdmobBannerBase::Show(placement);
}

}  // namespace isles::tavrin
