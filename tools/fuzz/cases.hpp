#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/options.hpp"

namespace isles::fuzz {

// One spoilt file, ready to be tried.
struct Case {
  std::string file;
  std::string change;
  // A spoilt asset may stop the game with a `LoadError`; a spoilt save may not.
  bool may_be_refused = true;
  std::function<void()> trial;
};

// A kind of file. `spoil` is given folders that it may change, and options with a seed.
struct Target {
  std::string name;
  std::function<Case(const app::Options&)> spoil;
};

std::vector<Target> AllTargets();

}  // namespace isles::fuzz
