/*
 * Starts the desktop game through `RunProgram`, adding no flags of its own.
 */
#include "app/desktop/desktop_host.hpp"
#include "app/options.hpp"

int main(int argc, char** argv) {
  return isles::app::RunProgram(
      {.description = "Three Isles: a pirate adventure", .run = isles::app::RunOnDesktop}, argc,
      argv);
}
