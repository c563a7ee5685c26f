/*
 * Starts app-open ads on resume and the banner on start. The readiness check comes before the
 * cover goes up, because only the ad's callback takes the cover down again.
 */
#include "game/loading/ad_triggers.hpp"

#include "tavrin/ads/ad_manager.hpp"

namespace isles {

using tavrin::TavrinAdManager;

void ShowAppOpenOverCover(std::string_view placement) {
  tavrin::TAdAppOpen* app_open = TavrinAdManager::Instance().appOpen;
  if (app_open == nullptr || !app_open->IsReady()) return;
  LoadingSplash::Instance().Show();
  app_open->Show(placement, [](const tavrin::AdResult&) { LoadingSplash::Instance().Hide(); });
}

void AppOpenPauseGame::OnResume() {
  if (!adDisabled.Value() && !adRemoved.Value()) ShowAppOpenOverCover(placement);
}

void BannerInGame::OnAdInitialized() { TavrinAdManager::Instance().banner->Show("default"); }

void BannerInGame::OnStart() {
  // Covers ads that were initialised before this component started.
  if (TavrinAdManager::Instance().AdInitialized()) OnAdInitialized();
}

}  // namespace isles
