/*
 * Builds the ad manager's object with one child for each of two networks, which holds the
 * advertiser and its formats as components. AddNetwork makes the formats that both have, and
 * AddFormat points each one at the shared switches and the report channels. Each network then adds
 * one format of its own. The settings choose the network whose formats the manager takes over. The
 * formats keep plain pointers to SharedVariables and AdChannels, so both must outlive them.
 */
#include "content/loading/ad_layer.hpp"

#include <string>

#include "content/loading/shared_variables.hpp"
#include "engine/scene/application.hpp"
#include "engine/scene/world.hpp"
#include "tavrin/ads/ad_manager.hpp"
#include "tavrin/ads/admob/admob_ads.hpp"
#include "tavrin/ads/admob/advertiser_admob.hpp"
#include "tavrin/ads/applovin/advertiser_applovin.hpp"
#include "tavrin/ads/applovin/applovin_ads.hpp"
#include "tavrin/events/game_event_listener.hpp"

namespace isles {
namespace {

using tavrin::BannerPosition;
using tavrin::TAdvertiser;

// An id that the settings leave out reads as an empty string and does not stop the build, whereas
// a key outside this list is refused.
tavrin::SOAdConfig ReadConfig(const DataNode& units) {
  units.AllowOnly(
      {"app_open", "banner", "collapsible_banner", "mrec", "inter", "rewarded", "sdk_key"});
  return {.appOpenId = units["app_open"].Or(""),
          .bannerId = units["banner"].Or(""),
          .collapsibleBannerId = units["collapsible_banner"].Or(""),
          .mrecId = units["mrec"].Or(""),
          .interstitialId = units["inter"].Or(""),
          .rewardedAdId = units["rewarded"].Or(""),
          .sdkKey = units["sdk_key"].Or("")};
}

template <typename Format>
Format* AddFormat(const TAdvertiser& network) {
  auto& shared = network.world().Get<SharedVariables>();
  auto& channels = network.world().Get<AdChannels>();
  auto& format = network.object().Add<Format>();
  format.adDisabled = &shared.adDisabled;
  format.adRemoved = &shared.adRemoved;
  format.refBlockDuration = &shared.adBlockSeconds;
  format.eventLoadResult = &channels.load;
  format.eventShowResult = &channels.show;
  format.eventPaidResult = &channels.paid;
  // Each format gets its own listener, so a change of adRemoved reaches the formats of both
  // networks and not only the selected ones.
  tavrin::Listen(network.object(), shared.adRemoved).Add(&format, &tavrin::TAd::OnAdRemoved);
  return &format;
}

// `name` is both the child object's name and the key of the network's block in the settings, so
// the two cannot differ.
template <typename Advertiser, typename AppOpen, typename Interstitial, typename Rewarded,
          typename Banner>
TAdvertiser& AddNetwork(Object& manager, const std::string& name, const DataNode& settings) {
  auto& shared = manager.world().Get<SharedVariables>();
  auto& channels = manager.world().Get<AdChannels>();
  TAdvertiser& network = manager.AddChild(name).Add<Advertiser>();
  network.androidConfig = ReadConfig(settings[name]);
  network.adDisabled = &shared.adDisabled;

  network.appOpen = AddFormat<AppOpen>(network);
  // AddFormat has just set the common load channel, and this replaces it. It must stay after that
  // call, or app-open results would go to the common channel and the step that waits on this one
  // would hear nothing.
  network.appOpen->eventLoadResult = &channels.app_open_load;
  network.interstitial = AddFormat<Interstitial>(network);
  network.rewardedVideo = AddFormat<Rewarded>(network);
  network.rewardedVideo->eventReceivedRewardResult = &channels.reward;
  network.banner = AddFormat<Banner>(network);
  network.banner->position = BannerPosition::TopCenter;
  // The banners of both networks point at this one size variable.
  network.banner->bannerSize = &shared.bannerSize;
  return network;
}

TAdvertiser& AddAppLovin(Object& manager, const DataNode& settings) {
  using namespace tavrin;  // NOLINT(google-build-using-namespace)
  TAdvertiser& network =
      AddNetwork<AdvertiserAppLovin, AppLovinAdAppOpen, AppLovinAdInterstitial,
                 AppLovinAdRewardedVideo, AppLovinAdBanner>(manager, "applovin", settings);
  network.MRec = AddFormat<AppLovinAdMREC>(network);
  network.MRec->position = BannerPosition::Centered;
  return network;
}

TAdvertiser& AddAdmob(Object& manager, const DataNode& settings) {
  using namespace tavrin;  // NOLINT(google-build-using-namespace)
  TAdvertiser& network =
      AddNetwork<AdvertiserAdmob, AdmobAdAppOpen, AdmobAdInterstitial, AdmobAdRewardedVideo,
                 AdmobAdBanner>(manager, "admob", settings);
  network.collapsibleBanner = AddFormat<AdmobAdCollapsibleBanner>(network);
  // This one goes to the bottom edge, while the plain banner from AddNetwork is at the top.
  network.collapsibleBanner->position = BannerPosition::BottomCenter;
  return network;
}

}  // namespace

void BuildAdLayer(World& world) {
  const DataNode settings = world.Get<Application>().settings["ads"];
  Object& root = world.AddRoot("ads");
  auto& manager = root.Add<tavrin::TavrinAdManager>();
  manager.eventAdInitialized = &world.Get<AdChannels>().initialized;

  TAdvertiser* applovin = &AddAppLovin(root, settings);
  TAdvertiser* admob = &AddAdmob(root, settings);
  // Both networks are listed, whichever one is selected below.
  manager.advertisers = {applovin, admob};
  // Assigning through AdFormats& copies only that part of the chosen network, which is its set of
  // format pointers. It has to come last: a format added to the network afterwards would not reach
  // the manager. With "admob" selected, for example, the manager's banner is the very component
  // that sits on the "admob" child.
  static_cast<tavrin::AdFormats&>(manager) =
      *settings["network"].OneOf<TAdvertiser*>({{"applovin", applovin}, {"admob", admob}});
}

}  // namespace isles
