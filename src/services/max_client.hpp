#pragma once

#include <functional>
#include <string>

#include <glm/vec4.hpp>

namespace isles::services {

enum class MaxAdKind { kAppOpen, kInterstitial, kRewarded, kBanner, kMrec };

// Where a banner or a medium rectangle sits on the screen.
enum class MaxAnchor {
  kTopLeft,
  kTopCenter,
  kTopRight,
  kCentered,
  kCenterLeft,
  kCenterRight,
  kBottomLeft,
  kBottomCenter,
  kBottomRight,
};

struct MaxAdInfo {
  std::string network_name;
  double revenue = 0.0;
};

struct MaxError {
  std::string code_name;
  std::string message;
};

// What can happen to an ad of one kind. Any member may be empty.
struct MaxAdEvents {
  using Info = std::function<void(const std::string& unit_id, const MaxAdInfo&)>;
  using Failure = std::function<void(const std::string& unit_id, const MaxError&)>;

  Info loaded;
  Failure load_failed;
  Info revenue_paid;
  Info hidden;             // Full-screen kinds only.
  Failure display_failed;  // Full-screen kinds only.
  Info reward_received;    // Rewarded ads only.
};

// The AppLovin MAX mediation network. Every callback arrives on the main thread, and never from
// within the call that caused it.
class MaxClient {
 public:
  // Asks AdaptiveBannerHeight() about the whole width of the screen.
  static constexpr float kFullWidth = -1.0F;

  virtual ~MaxClient() = default;

  virtual void SetSdkKey(const std::string& key) = 0;
  // Calls `done` once, when ads can be loaded.
  virtual void Initialize(std::function<void()> done) = 0;
  virtual bool IsInitialized() const = 0;

  // A subscription lasts for the whole run and hears every unit of its kind.
  virtual void Subscribe(MaxAdKind kind, MaxAdEvents events) = 0;

  // Full-screen kinds. A shown ad ends in `hidden` or in `display_failed`.
  virtual void LoadAd(MaxAdKind kind, const std::string& unit_id) = 0;
  virtual bool IsAdReady(MaxAdKind kind, const std::string& unit_id) const = 0;
  virtual void ShowAd(MaxAdKind kind, const std::string& unit_id) = 0;

  // Banners and medium rectangles. A view starts hidden and loads by itself.
  virtual void CreateView(MaxAdKind kind, const std::string& unit_id, MaxAnchor anchor) = 0;
  virtual void SetBannerBackground(const std::string& unit_id, const glm::vec4& color) = 0;
  virtual void StartAutoRefresh(MaxAdKind kind, const std::string& unit_id) = 0;
  virtual void ShowView(MaxAdKind kind, const std::string& unit_id) = 0;
  virtual void HideView(MaxAdKind kind, const std::string& unit_id) = 0;
  virtual void DestroyView(MaxAdKind kind, const std::string& unit_id) = 0;

  // In density-independent units: one is a pixel at 160 dots per inch.
  virtual float AdaptiveBannerHeight(float width) const = 0;
  virtual float ScreenDpi() const = 0;
};

}  // namespace isles::services
