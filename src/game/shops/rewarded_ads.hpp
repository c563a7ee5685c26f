#pragma once

#include <functional>
#include <string_view>

namespace isles {

class Component;

// Plays a rewarded video. `reward` runs only if that is watched to its end while `owner` lives.
void ShowRewardedAd(const Component& owner, std::string_view placement,
                    std::function<void()> reward);
// The same, but a build with `isNoadsReward` gives the reward at once.
void OfferReward(const Component& owner, std::string_view placement, std::function<void()> reward);

}  // namespace isles
