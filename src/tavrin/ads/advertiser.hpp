#pragma once

#include <string>

#include "engine/core/handlers.hpp"
#include "engine/scene/component.hpp"
#include "tavrin/ads/fullscreen_ads.hpp"
#include "tavrin/ads/view_ads.hpp"

namespace isles::tavrin {

// What a network knows the game's ads by. These are settings, and never go to the log.
struct SOAdConfig {
  std::string appOpenId;
  std::string bannerId;
  std::string collapsibleBannerId;
  std::string mrecId;
  std::string interstitialId;
  std::string rewardedAdId;
  std::string sdkKey;
};

// One of each format; any may be unset.
struct AdFormats {
  Ref<TAdAppOpen> appOpen;
  Ref<TAdInter> interstitial;
  Ref<TAdBanner> banner;
  Ref<TAdBanner> collapsibleBanner;
  Ref<TAdMREC> MRec;
  Ref<TAdRewardedVideo> rewardedVideo;
};

// The adapter of one ad network, with that network's own formats.
class TAdvertiser : public Component, public AdFormats {
 public:
  // Starts the network and invokes `actionInitCompleted` when it is up; never, with ads disabled.
  void Init() {
    if (!adDisabled.Value()) InitNetwork();
  }
  // Initialises those of its own formats that are among the selected ones.
  virtual void InitAds(const AdFormats& selected) = 0;

  const SOAdConfig& config() const { return androidConfig; }

  SOAdConfig androidConfig;
  BoolReference adDisabled;
  Handlers<> actionInitCompleted;

 protected:
  virtual void InitNetwork() = 0;

  static void InitIfSelected(TAd* own, const TAd* selected, const std::string& unit_id) {
    if (own != nullptr && own == selected) own->Init(unit_id);
  }
};

}  // namespace isles::tavrin
