#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

namespace isles::services {

enum class AdmobAdKind { kAppOpen, kInterstitial, kRewarded };

enum class AdmobAnchor {
  kTop,
  kBottom,
  kTopLeft,
  kTopRight,
  kBottomLeft,
  kBottomRight,
  kCenter,
};

struct AdmobError {
  int code = 0;
  std::string message;
};

struct AdmobRequest {
  bool ad_manager = false;  // Goes through Ad Manager; otherwise a plain request.
  std::map<std::string, std::string> extras;
};

// A loaded full-screen ad, good for one showing. Letting go of it destroys it.
class AdmobFullscreenAd {
 public:
  struct Events {
    std::function<void(std::int64_t micros)> paid;
    std::function<void()> closed;
    std::function<void(const AdmobError&)> failed;
  };

  virtual ~AdmobFullscreenAd() = default;

  virtual void Attach(Events events) = 0;
  virtual bool CanShow() const = 0;
  // `rewarded` is for rewarded ads; the other kinds pass an empty one.
  virtual void Show(std::function<void()> rewarded) = 0;
};

// A banner on the screen. Letting go of it takes it away.
class AdmobBannerView {
 public:
  struct Events {
    std::function<void()> loaded;
    std::function<void(const AdmobError&)> load_failed;
    std::function<void(std::int64_t micros)> paid;
  };

  virtual ~AdmobBannerView() = default;

  virtual void Attach(Events events) = 0;
  virtual void Load(const AdmobRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual glm::vec2 SizeInPixels() const = 0;
};

// The AdMob network. Its callbacks, and those of its ads and views, may arrive on any thread.
class AdmobClient {
 public:
  // A load has failed when it gives an error or no ad.
  using LoadCompletion =
      std::function<void(std::shared_ptr<AdmobFullscreenAd>, std::optional<AdmobError>)>;

  virtual ~AdmobClient() = default;

  // Calls `done` once, when ads can be loaded.
  virtual void Initialize(std::function<void()> done) = 0;
  // The one call that is safe on any thread. The work runs soon, in the order it was posted.
  virtual void RunOnMainThread(std::function<void()> work) = 0;

  virtual void Load(AdmobAdKind kind, const std::string& unit_id, const AdmobRequest& request,
                    LoadCompletion done) = 0;

  // The size of an anchored banner for the present orientation and the screen's full width.
  virtual glm::vec2 AdaptiveBannerSize() const = 0;
  virtual std::unique_ptr<AdmobBannerView> CreateBanner(const std::string& unit_id, glm::vec2 size,
                                                        AdmobAnchor anchor) = 0;
};

}  // namespace isles::services
