/*
 * Runs a full-screen ad from request to result. A show that is ready puts the views away, blocks
 * other formats and hands over to the network, which later ends it through OnClosed or
 * OnDisplayFailed. Both meet in EndShow, which starts the next load and reports last. A reward is
 * reported separately and does not end the show.
 */
#include "tavrin/ads/fullscreen_ads.hpp"

#include <utility>

#include "tavrin/ads/view_ads.hpp"

namespace isles::tavrin {

void TFullscreenAd::Show(std::string_view placement, AdCallback on_showed) {
  action_showed_ = std::move(on_showed);
  if (!IsReady()) {
    AdResult result = MakeResult(AdResultType::Unavailable);
    // Only the result gets this placement; placement_ still belongs to an ad that may be playing.
    result.placement = placement;
    Deliver(result, eventShowResult, action_showed_);
    return;
  }
  for (TControllableAd* view : HideListOnShow) {
    if (view != nullptr) view->HideByOther();
  }
  placement_ = placement;
  BlockOthers();
  ShowOnNetwork();
}

void TFullscreenAd::OnClosed(const std::string& network_name) {
  EndShow(MakeSuccess(network_name));
}

void TFullscreenAd::OnDisplayFailed(const std::string& code, const std::string& message) {
  AdResult result = MakeFailure(code, message);
  result.placement = placement_;
  EndShow(result);
}

AdResult TFullscreenAd::MakeSuccess(const std::string& network_name) const {
  AdResult result = MakeResult(AdResultType::Success);
  result.networkName = network_name;
  result.placement = placement_;
  return result;
}

void TFullscreenAd::Deliver(const AdResult& result, AdResultGameEvent* channel,
                            AdCallback& callback) {
  // Taken out first, so that a handler may show the next ad with a callback of its own.
  const AdCallback once = std::exchange(callback, nullptr);
  RaiseOn(channel, result);
  if (once) once(result);
}

void TFullscreenAd::EndShow(const AdResult& result) {
  // Load and the views come before Deliver, because a handler may show another ad at once.
  // Restoring the views after it would put them over that new ad.
  Load();
  for (TControllableAd* view : ShowAgainListOnHide) {
    if (view != nullptr) view->ShowByOther();
  }
  Deliver(result, eventShowResult, action_showed_);
}

void TAdRewardedVideo::Show(std::string_view placement, AdCallback on_showed,
                            AdCallback on_received_reward) {
  // A refused offer must not be paid for by an ad that is already playing.
  if (IsReady()) action_received_reward_ = std::move(on_received_reward);
  TFullscreenAd::Show(placement, std::move(on_showed));
}

void TAdRewardedVideo::OnRewardEarned(const std::string& network_name) {
  Deliver(MakeSuccess(network_name), eventReceivedRewardResult, action_received_reward_);
}

}  // namespace isles::tavrin
