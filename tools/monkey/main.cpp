// Plays the real game at random, and prints one JSON object. A fault ends it with a line that names
// the seed and the frame; the same seed and minutes play the same round again.

#include <malloc.h>

#include <iostream>
#include <nlohmann/json.hpp>

#include "antics.hpp"
#include "escape.hpp"
#include "round.hpp"

namespace isles::monkey {
namespace {

constexpr long kMinute = 60L * app::Harness::kFramesPerSecond;
constexpr long kFramesBetweenEscapes = kMinute / 3;

// What the game holds at one moment.
struct Holdings {
  long objects = 0;
  long kilobytes = 0;
};

// Pools and caches fill on demand, so a game that leaks nothing may still gain this much.
constexpr Holdings kAllowedGrowth{.objects = 400, .kilobytes = 4096};

struct Plan {
  double minutes = 10;
  double rounds = 1;
  bool trace = false;
};

// The sanitizers' allocator reports no bytes here, and looks for leaks by itself.
Holdings Measure(Round& round) {
  const auto heap = mallinfo2();
  return {static_cast<long>(round.world().object_count()),
          static_cast<long>((heap.uordblks + heap.hblkhd) / 1024)};
}

void PlayUntil(Round& round, long last_frame, bool may_restart, const Plan& plan) {
  while (round.frame() < last_frame) {
    const long escape_frame = std::min(last_frame, round.frame() + kFramesBetweenEscapes);
    while (round.frame() < escape_frame) {
      const Antic& antic = PickAntic(round, may_restart);
      if (plan.trace) std::cerr << round.frame() << ' ' << antic.name << '\n';
      antic.perform(round);
      round.ThrowIfFaulty();
    }
    ProveEscape(round);
  }
}

// The last half is one unbroken run, since a restart would hide what had piled up.
Holdings PlayAndMeasureGrowth(Round& round, const Plan& plan) {
  const auto frames = static_cast<long>(plan.minutes * kMinute);
  round.Launch();
  PlayUntil(round, frames * 2 / 5, true, plan);
  PlayUntil(round, frames / 2, false, plan);
  const Holdings before = Measure(round);
  PlayUntil(round, frames, false, plan);
  const Holdings after = Measure(round);
  const Holdings growth{after.objects - before.objects, after.kilobytes - before.kilobytes};
  if (growth.objects > kAllowedGrowth.objects || growth.kilobytes > kAllowedGrowth.kilobytes) {
    round.Report(fmt::format("it grew by {} objects and {} kB", growth.objects, growth.kilobytes));
  }
  round.ThrowIfFaulty();
  return growth;
}

int Play(app::Options options, const Plan& plan) {
  const std::uint64_t first_seed = options.seed.value_or(1);
  Tally tally;
  Holdings most_growth;
  for (int i = 0; i < plan.rounds; ++i) {
    options.seed = first_seed + i;
    Round round(options, tally);
    try {
      const Holdings growth = PlayAndMeasureGrowth(round, plan);
      most_growth = {std::max(most_growth.objects, growth.objects),
                     std::max(most_growth.kilobytes, growth.kilobytes)};
    } catch (const Fault& fault) {
      if (!options.data_dir.empty()) round.game().Screenshot(options.data_dir / "fault.png");
      throw Fault(fmt::format("seed {}, {}", *options.seed, fault.what()));
    }
  }
  const auto minutes = [](long frames) { return std::round(10.0 * frames / kMinute) / 10.0; };
  std::cout << nlohmann::ordered_json{{"minutes", minutes(tally.frames)},
                                      {"minutes_in_combat", minutes(tally.frames_in_combat)},
                                      {"minutes_swimming", minutes(tally.frames_swimming)},
                                      {"minutes_aboard", minutes(tally.frames_aboard)},
                                      {"presses", tally.presses},
                                      {"deaths", tally.deaths},
                                      {"restarts", tally.restarts},
                                      {"escapes", tally.escapes},
                                      {"most_objects_gained", most_growth.objects},
                                      {"most_kilobytes_gained", most_growth.kilobytes}}
            << '\n';
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace isles::monkey

int main(int argc, char** argv) {
  using namespace isles;
  monkey::Plan plan;
  return app::RunProgram(
      {.description = "Tries to break Three Isles by playing it at random",
       .flags = {{.name = "--minutes", .help = "Game time of a round", .number = &plan.minutes},
                 {.name = "--rounds", .help = "How many, a seed each", .number = &plan.rounds},
                 {.name = "--trace", .help = "List what it does, by frame", .on = &plan.trace}},
       .run = [&plan](const app::Options& options) { return monkey::Play(options, plan); }},
      argc, argv);
}
