#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/build_info.hpp"
#include "engine/core/math.hpp"

namespace isles::app {

// How one run of the game is set up.
struct Options {
  // Empty for the user's own data folder.
  std::filesystem::path data_dir;
  std::filesystem::path assets = DefaultAssetFolder();
  // A settings file to merge over the game's own, or empty.
  std::filesystem::path config;
  glm::ivec2 size{1280, 720};
  std::optional<std::uint64_t> seed;
};

// A flag that only one program has: a switch, a number or a text.
struct ExtraFlag {
  std::string name;
  std::string help;
  bool* on = nullptr;
  double* number = nullptr;
  std::string* text = nullptr;
};

struct Program {
  std::string description;
  std::vector<ExtraFlag> flags;
  // Returns the exit code.
  std::function<int(const Options&)> run;
};

// The `main` of every program that runs the game. It reads the command line, and turns a bad flag
// or any exception into one line on standard error and a non-zero exit code.
int RunProgram(const Program& program, int argc, char** argv);

}  // namespace isles::app
