#pragma once

#include <string>
#include <string_view>

#include "tavrin/ads/ad.hpp"

namespace isles::tavrin {

// A format that covers the game. While it shows it hides the view formats, and from the moment it
// is asked to show it blocks the formats in its block list.
class TFullscreenAd : public TAd {
 public:
  // `on_showed` is called once: at once with Unavailable when the format is not ready, else later,
  // with Success when the ad closes or Failed when it cannot be displayed. A second call before
  // that replaces it.
  void Show(std::string_view placement, AdCallback on_showed);

 protected:
  virtual void ShowOnNetwork() = 0;

  void OnClosed(const std::string& network_name);
  void OnDisplayFailed(const std::string& code, const std::string& message);
  // The successful end of the running show, as served by that network.
  AdResult MakeSuccess(const std::string& network_name) const;
  // Raises the result, then calls the one-shot callback.
  static void Deliver(const AdResult& result, AdResultGameEvent* channel, AdCallback& callback);

 private:
  void EndShow(const AdResult& result);

  std::string placement_;
  AdCallback action_showed_;
};

class TAdAppOpen : public TFullscreenAd {
 public:
  std::string_view adFormat() const override { return "app_open"; }
};

class TAdInter : public TFullscreenAd {
 public:
  std::string_view adFormat() const override { return "inter"; }
};

class TAdRewardedVideo : public TFullscreenAd {
 public:
  // `on_received_reward` is called only if the player earns the reward. The game stands still then.
  void Show(std::string_view placement, AdCallback on_showed, AdCallback on_received_reward);
  std::string_view adFormat() const override { return "rewarded"; }

  AdResultGameEvent* eventReceivedRewardResult = nullptr;

 protected:
  void OnRewardEarned(const std::string& network_name);

 private:
  AdCallback action_received_reward_;
};

}  // namespace isles::tavrin
