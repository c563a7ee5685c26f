#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "tavrin/events/game_event.hpp"
#include "tavrin/events/kind.hpp"

namespace isles::tavrin {

enum class AdResultType {
  Unavailable,  // The format was not ready when it was asked to show.
  Success,      // Loaded; or shown and closed; or the reward earned.
  Failed,       // The load or the display failed.
};

constexpr std::string_view NameOf(AdResultType type) {
  switch (type) {
    case AdResultType::Unavailable:
      return "Unavailable";
    case AdResultType::Success:
      return "Success";
    case AdResultType::Failed:
      return "Failed";
  }
  return {};
}

enum class AdvertiserType { None, Applovin, Admob };

// One outcome of an ad. What does not apply to the outcome stays empty or zero.
struct AdResult {
  AdResultType type = AdResultType::Unavailable;
  AdvertiserType advertiser = AdvertiserType::None;
  std::string adUnitId;
  std::string adFormat;  // "app_open", "inter", "rewarded", "banner" or "mrec".
  std::string networkName;
  std::string placement;
  float revenue = 0.0F;
  std::string errorCode;
  std::string errorMessage;
};

TAVRIN_DECLARE_KIND(AdResult, AdResult);

// May be empty.
using AdCallback = std::function<void(const AdResult&)>;

}  // namespace isles::tavrin
