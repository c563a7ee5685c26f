/*
 * Links the adapters into a chain in which the completion of one starts the next, and then has
 * them give the selected formats their unit ids. The full-screen formats are wired first, even
 * with no adapters.
 */
#include "tavrin/ads/ad_manager.hpp"

#include <cstddef>

namespace isles::tavrin {

void TavrinAdManager::OnStart() {
  WireFullscreen(appOpen);
  WireFullscreen(interstitial);
  WireFullscreen(rewardedVideo);

  if (advertisers.empty()) return;
  for (std::size_t i = 1; i < advertisers.size(); ++i) {
    advertisers[i - 1]->actionInitCompleted.Add(advertisers[i].get(), &TAdvertiser::Init);
  }
  advertisers.back()->actionInitCompleted.Add(this, &TavrinAdManager::InitComplete);
  advertisers.front()->Init();
}

void TavrinAdManager::WireFullscreen(TAd* format) const {
  if (format == nullptr) return;
  for (auto* views : {&format->HideListOnShow, &format->ShowAgainListOnHide}) {
    views->emplace_back(banner);
    views->emplace_back(MRec);
  }
  // The list can hold the format itself: BlockOthers() on appOpen also blocks appOpen.
  format->BlockListOnShow.emplace_back(appOpen);
  format->BlockListOnShow.emplace_back(interstitial);
}

void TavrinAdManager::InitComplete() {
  ad_initialized_ = true;
  if (eventAdInitialized != nullptr) eventAdInitialized->Raise();
  for (TAdvertiser* advertiser : advertisers) advertiser->InitAds(*this);
}

}  // namespace isles::tavrin
