#pragma once

#include "app/options.hpp"

namespace isles::app {

// Plays the game in a window until that is closed or the process is told to end. Returns the exit
// code. The mouse is a finger; minimising is pause, and restoring is resume.
int RunOnDesktop(const Options& options);

}  // namespace isles::app
