#pragma once

#include "tavrin/ads/advertiser.hpp"

namespace isles::tavrin {

// The adapter of AdMob, which has no medium rectangle.
class AdvertiserAdmob final : public TAdvertiser {
 public:
  void InitAds(const AdFormats& selected) override;

 private:
  void InitNetwork() override;
};

}  // namespace isles::tavrin
