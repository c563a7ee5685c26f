#pragma once

#include "tavrin/events/variable.hpp"

namespace isles {

class World;

// The variables that the two scenes share, as the settings author them. A system.
struct SharedVariables {
  explicit SharedVariables(World& world);

  // This build has no ads at all. It cannot change in a run: the gate would wait for ever for
  // networks that were never started.
  tavrin::BoolVariable adDisabled;
  // This player sees no ads that interrupt. Saved, and set remotely.
  tavrin::BoolVariable adRemoved;
  // How long a full-screen ad keeps the next app-open ad or interstitial away. Set remotely.
  tavrin::FloatVariable adBlockSeconds;
  // How many times the game has been started. Saved.
  tavrin::IntVariable launchCount;
  // In pixels.
  tavrin::Vector2Variable bannerSize;

  // Raised once the saved ones have been read back.
  tavrin::GameEvent dataLoaded;
};

}  // namespace isles
