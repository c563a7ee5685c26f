#pragma once

#include "tavrin/ads/advertiser.hpp"

namespace isles::tavrin {

// The adapter of AppLovin MAX, which has no collapsible banner.
class AdvertiserAppLovin final : public TAdvertiser {
 public:
  void InitAds(const AdFormats& selected) override;

 private:
  void InitNetwork() override;
};

}  // namespace isles::tavrin
