// Spoils one save or asset at a time and tries it in a process of its own. The game must go on or,
// for an asset, stop with a `LoadError` that names it or a field of a file that refers to it.
// Prints one JSON object of counts.

#include <algorithm>
#include <chrono>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/harness/child_process.hpp"
#include "app/harness/scratch_options.hpp"
#include "cases.hpp"
#include "engine/core/error.hpp"
#include "engine/core/log.hpp"

namespace isles::fuzz {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Time = std::chrono::steady_clock;

constexpr int kHangSeconds = 40;

// Exit codes of a trial, apart from any that a sanitizer uses.
enum Verdict { kAccepted = 0, kRefused = 64, kBadlyRefused };

struct Plan {
  double seconds = 0;
  double cases = 10;
};

// One line that names files as the game knows them, by their place in the asset folder, and lays
// the fault at the spoilt file, or at a field of a file that refers to it:
//
//   data/boats.json: [1].model: no such file "models/props/?.glb"
//   models/islands/jungle.glb: tree: model: models/props/palm.glb: not a sound glTF binary: ...
bool IsRightRefusal(std::string_view message, const Case& spoilt, const fs::path& assets) {
  if (message.find('\n') != std::string_view::npos ||
      message.find(assets.string()) != std::string_view::npos) {
    return false;
  }
  if (message.find(spoilt.file) != std::string_view::npos) return true;
  const std::size_t file_end = message.find(": ");
  if (file_end == std::string_view::npos ||
      message.find(": ", file_end + 2) == std::string_view::npos) {
    return false;
  }
  const fs::path referrer(message.substr(0, file_end));
  std::error_code unreachable;
  return referrer.is_relative() && fs::is_regular_file(assets / referrer, unreachable);
}

int Try(const Case& spoilt, const fs::path& assets) {
  log::Redirect([](log::Level, std::string_view) {});
  try {
    spoilt.trial();
    return kAccepted;
  } catch (const LoadError& error) {
    if (spoilt.may_be_refused && IsRightRefusal(error.what(), spoilt, assets)) return kRefused;
    std::cerr << error.what() << '\n';
    return kBadlyRefused;
  }
}

// Fills in whatever `mirror` lacks with links to the real files.
void Mirror(const fs::path& assets, const fs::path& mirror) {
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fs::absolute(assets))) {
    const fs::path link = mirror / entry.path().lexically_relative(fs::absolute(assets));
    if (fs::exists(link)) continue;
    if (entry.is_directory()) {
      fs::create_directory(link);
    } else {
      fs::create_symlink(entry, link);
    }
  }
}

// The name of the count that the case belongs to.
const char* RunCase(const Target& target, app::Options options, const fs::path& mirror) {
  Mirror(options.assets, mirror);
  options.assets = mirror;
  options.data_dir.clear();
  const app::ScratchOptions scratch(options);
  const Case spoilt = target.spoil(scratch.options());

  const int result = app::ChildProcess([&] { return Try(spoilt, mirror); }, kHangSeconds).Wait();
  fs::remove(mirror / spoilt.file);
  if (result == kAccepted) return "accepted";
  if (result == kRefused) return "refused";
  log::Error("--{} --seed {}: {}: {}: {}", target.name, *options.seed, spoilt.file, spoilt.change,
             result == kBadlyRefused ? "the wrong refusal" : app::ChildProcess::Describe(result));
  return "faults";
}

Json RunTarget(const Target& target, app::Options options, const Plan& plan) {
  const TempFolder mirror;
  Json counts{{"accepted", 0}, {"refused", 0}, {"faults", 0}};
  const std::uint64_t first_seed = options.seed.value_or(1);
  const auto end = Time::now() + std::chrono::duration<double>(plan.seconds);
  for (int i = 0; plan.seconds > 0 ? Time::now() < end : i < plan.cases; ++i) {
    options.seed = first_seed + i;
    Json& count = counts[RunCase(target, options, mirror.path())];
    count = count.get<int>() + 1;
  }
  return counts;
}

}  // namespace
}  // namespace isles::fuzz

int main(int argc, char** argv) {
  using namespace isles;
  const std::vector<fuzz::Target> targets = fuzz::AllTargets();
  std::map<std::string, bool> chosen;
  fuzz::Plan plan;
  app::Program program{
      .description = "Feeds Three Isles spoilt files: of every kind, unless some are named",
      .flags = {{.name = "--cases", .help = "How many of each kind", .number = &plan.cases},
                {.name = "--seconds", .help = "Or how long for each", .number = &plan.seconds}}};
  for (const fuzz::Target& target : targets) {
    program.flags.push_back({.name = "--" + target.name, .on = &chosen[target.name]});
  }
  program.run = [&](const app::Options& options) {
    const bool all = std::ranges::none_of(chosen, [](const auto& flag) { return flag.second; });
    fuzz::Json report;
    bool faulty = false;
    for (const fuzz::Target& target : targets) {
      if (!all && !chosen[target.name]) continue;
      report[target.name] = fuzz::RunTarget(target, options, plan);
      faulty |= report[target.name]["faults"] != 0;
    }
    std::cout << report << '\n';
    return faulty ? EXIT_FAILURE : EXIT_SUCCESS;
  };
  return app::RunProgram(program, argc, argv);
}
