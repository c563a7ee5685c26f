#pragma once

#include <string_view>

namespace isles::monkey {

class Round;

// One thing that the monkey does, for a moment or for some seconds. It may leave fingers down.
struct Antic {
  std::string_view name;
  // How often, against the others.
  int weight = 0;
  void (*perform)(Round&) = nullptr;
  bool restarts = false;
};

const Antic& PickAntic(Round& round, bool may_restart);

void LiftAllFingers(Round& round);

}  // namespace isles::monkey
