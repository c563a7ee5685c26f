#pragma once

#include <string_view>

#include "tavrin/ads/ad.hpp"

namespace isles::tavrin {

enum class BannerPosition {
  TopLeft,
  TopCenter,
  TopRight,
  Centered,
  CenterLeft,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
};
using MRECPosition = BannerPosition;

// A format that shares the screen with the game. Full-screen formats put it away while they show,
// and bring it back if the game still wants it.
class TControllableAd : public TAd {
 public:
  // Before `Init` this only notes that the view is wanted.
  virtual void Show(std::string_view placement);
  void Hide();
  virtual void ShowByOther();
  void HideByOther();
  void OnAdRemoved() override;

  BannerPosition position = BannerPosition::TopLeft;

 protected:
  // These are called only once there is a unit id.
  virtual void SetViewVisible(bool visible) = 0;
  virtual void DestroyView() = 0;

  bool wanted() const { return is_used_ && !ad_unit_id().empty(); }

 private:
  bool is_used_ = false;
};

class TAdBanner : public TControllableAd {
 public:
  std::string_view adFormat() const override { return "banner"; }

  // Receives the space that the banner takes, in pixels.
  Vector2Reference bannerSize;
};

// The medium rectangle.
class TAdMREC : public TControllableAd {
 public:
  std::string_view adFormat() const override { return "mrec"; }
};

}  // namespace isles::tavrin
