#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/harness/fingers.hpp"

namespace isles::bench {

// A stretch of the real game that is worth timing.
struct Scene {
  // What the player does before each frame.
  using Script = std::function<void(int frame)>;

  std::string name;
  // False for one that is busier than the game ever gets, and times only the simulation.
  bool drawn = true;
  std::function<Script(app::Harness&, app::Fingers&)> set_up;
};

std::vector<Scene> AllScenes();

}  // namespace isles::bench
