#pragma once

#include <vector>

#include "tavrin/ads/advertiser.hpp"
#include "tavrin/common/singleton.hpp"

namespace isles::tavrin {

// The game's one way to ads: `TavrinAdManager::Instance().rewardedVideo->Show(...)`. Its formats
// are the selected ones. When it starts it initialises the networks, one after another.
class TavrinAdManager final : public PersistentSingleton<TavrinAdManager>, public AdFormats {
 public:
  // Stays false for the whole run with ads disabled, or with no adapters.
  bool AdInitialized() const { return ad_initialized_; }

  std::vector<Ref<TAdvertiser>> advertisers;
  // Raised before the formats have their unit ids.
  GameEvent* eventAdInitialized = nullptr;

 private:
  void OnStart() override;
  void WireFullscreen(TAd* format) const;
  void InitComplete();

  bool ad_initialized_ = false;
};

}  // namespace isles::tavrin
