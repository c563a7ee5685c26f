#pragma once

#include <memory>

#include "services/admob_client.hpp"
#include "services/analytics_client.hpp"
#include "services/browser.hpp"
#include "services/keyboard_area.hpp"
#include "services/max_client.hpp"
#include "services/remote_config_client.hpp"
#include "services/review_client.hpp"

namespace isles::services {

// Everything outside the game, reached as `world.Get<services::Services>()`. The host fills in
// every member before the first scene is built.
struct Services {
  std::unique_ptr<MaxClient> max;
  std::unique_ptr<AdmobClient> admob;
  std::unique_ptr<AnalyticsClient> analytics;
  std::unique_ptr<RemoteConfigClient> remote_config;
  std::unique_ptr<ReviewClient> review;
  std::unique_ptr<Browser> browser;
  std::unique_ptr<KeyboardArea> keyboard;
};

}  // namespace isles::services
