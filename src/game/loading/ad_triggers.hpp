#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.hpp"
#include "tavrin/common/singleton.hpp"
#include "tavrin/events/reference.hpp"

namespace isles {

// The full-screen cover that hides the game while an app-open ad plays.
class LoadingSplash final : public tavrin::PersistentSingleton<LoadingSplash> {
 public:
  void Show() { object().SetActive(true); }
  void Hide() { object().SetActive(false); }
};

// If an app-open ad is ready, shows it over the cover, and takes the cover away however it ends.
void ShowAppOpenOverCover(std::string_view placement);

// Offers an app-open ad when the game comes back from the background. The hub does the same, and
// also holds back during a store review.
class AppOpenPauseGame final : public Component {
 public:
  tavrin::BoolReference adDisabled;
  tavrin::BoolReference adRemoved;
  std::string placement = "game-pause";

 private:
  void OnResume() override;
};

// Shows the banner when it starts, or as soon as ads are initialised.
class BannerInGame final : public Component {
 public:
  void OnAdInitialized();

 private:
  void OnStart() override;
};

}  // namespace isles
