// Drives the game by text commands on standard input; see docs/playtest.md.

#include <iostream>

#include "app/harness/commands.hpp"
#include "app/harness/harness.hpp"

namespace isles::app {
namespace {

int Playtest(const Options& options, bool render) {
  Harness game(options);
  if (render) game.DrawEveryFrame();
  Commands commands(game);
  // The quit test comes first, so that after a quit no further line is awaited.
  for (std::string line; !commands.has_quit() && std::getline(std::cin, line);) {
    // Flushed at once, since a program at the other end of a pipe may wait for this answer before
    // it sends more.
    std::cout << commands.Answer(line) << '\n' << std::flush;
  }
  // The input ended without a quit command, so the world is told here.
  if (!commands.has_quit()) game.world().Quit();
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace isles::app

int main(int argc, char** argv) {
  bool render = false;
  return isles::app::RunProgram(
      {.description = "Plays Three Isles without a window, by commands on standard input",
       .flags = {{.name = "--render", .help = "Draw every frame", .on = &render}},
       .run = [&](const auto& options) { return isles::app::Playtest(options, render); }},
      argc, argv);
}
