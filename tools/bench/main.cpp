// Times the real game and prints one JSON object: the worst drawn scene's figures, then each
// scene's. A frame's time includes drawing it and reading it back. Each game runs in a process of
// its own, so that its peak memory is its own too.

#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "allocation_count.hpp"
#include "app/harness/child_process.hpp"
#include "app/harness/scratch_options.hpp"
#include "engine/core/data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/temp_folder.hpp"
#include "engine/render/renderer.hpp"
#include "game/save/player_data_manager.hpp"
#include "scenes.hpp"

namespace isles::bench {
namespace {

using Json = nlohmann::ordered_json;
using Time = std::chrono::steady_clock;

constexpr int kWarmUpFrames = 240;
// Of processor time, which the rasteriser's threads spend quickly.
constexpr int kMostSeconds = 3600;
constexpr double kFrameMs = 1000.0 / app::Harness::kFramesPerSecond;

double MillisecondsSince(Time::time_point start) {
  return std::chrono::duration<double, std::milli>(Time::now() - start).count();
}

// Of every thread in the process: the rasteriser's, on a software one, as well as the game's.
double ProcessorMilliseconds() {
  timespec spent{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
  return static_cast<double>(spent.tv_sec) * 1000.0 + static_cast<double>(spent.tv_nsec) / 1e6;
}

int UsableCores() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  return sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
}

double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  const auto index = static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1));
  return std::round(samples[index] * 1000.0) / 1000.0;
}

// As the desktop would: every frame drawn, and none shorter than a sixtieth of a second.
// `before_main` is what the process spent before it could start the game.
double TimeStart(const app::Options& options, double before_main) {
  const Time::time_point start = Time::now();
  const app::ScratchOptions scratch(options);
  app::Harness game(scratch.options());
  game.DrawEveryFrame();
  double paced = 0.0;
  while (!game.in_game() || !app::Fingers(game).Find("move_stick")) {
    const Time::time_point frame_start = Time::now();
    game.Step();
    paced += std::max(0.0, kFrameMs - MillisecondsSince(frame_start));
  }
  return std::round(before_main + MillisecondsSince(start) + paced);
}

// Out of line, so that a profiler can be told to look only at the frames that are timed:
// valgrind --tool=callgrind --toggle-collect='*TimeFrames*' build/bench --scene NAME
[[gnu::noinline]] Json TimeFrames(app::Harness& game, const Scene::Script& script, int frames,
                                  bool draw) {
  std::vector<double> frame_ms;
  std::vector<double> sim_ms;
  std::vector<double> allocations;
  int triangles = 0;
  double processor_start_ms = 0.0;
  for (int frame = 0; frame < kWarmUpFrames + frames; ++frame) {
    if (frame == kWarmUpFrames) processor_start_ms = ProcessorMilliseconds();
    script(frame);
    const long allocations_before = AllocationCount();
    const Time::time_point start = Time::now();
    game.Step();
    const double simulated = MillisecondsSince(start);
    if (draw) game.Draw();
    const double drawn = MillisecondsSince(start);
    const long allocated = AllocationCount() - allocations_before;
    if (frame < kWarmUpFrames) continue;
    frame_ms.push_back(drawn);
    sim_ms.push_back(simulated);
    allocations.push_back(static_cast<double>(allocated));
    if (draw) triangles = std::max(triangles, game.renderer().stats().triangles);
  }
  const double processor_ms = ProcessorMilliseconds() - processor_start_ms;
  return {{"frame_ms_median", Percentile(frame_ms, 0.5)},
          {"frame_ms_p99", Percentile(frame_ms, 0.99)},
          {"sim_ms_median", Percentile(sim_ms, 0.5)},
          {"sim_ms_p99", Percentile(sim_ms, 0.99)},
          {"allocations_per_frame", ToInt(Percentile(allocations, 0.5))},
          {"most_triangles", triangles},
          // However well the threads overlap, a frame takes at least this over the cores.
          {"cpu_ms_per_frame", std::round(processor_ms / frames * 10.0) / 10.0},
          {"cores", UsableCores()}};
}

Json TimeScene(const Scene& scene, const app::Options& options, int frames, bool draw) {
  const app::ScratchOptions scratch(options);
  app::Harness game(scratch.options());
  // A tutorial would freeze the fights.
  PlayerDataManager::SaveData(TutorialData{true, true});
  while (!game.in_game()) game.Step();
  game.StepSeconds(1.0F);
  app::Fingers fingers(game);
  return TimeFrames(game, scene.set_up(game, fingers), frames, draw);
}

long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

// Runs `measure` in a copy of this process, which has no other threads, and adds its peak memory.
Json InChild(const std::function<Json()>& measure) {
  const TempFolder folder;
  const std::filesystem::path file = folder.path() / "figures.json";
  app::ChildProcess child(
      [&] {
        try {
          Json figures = measure();
          figures["peak_rss_mb"] = PeakMegabytes();
          std::ofstream(file) << figures.dump();
          return EXIT_SUCCESS;
        } catch (const std::exception& error) {
          log::Error("{}", error.what());
          return EXIT_FAILURE;
        }
      },
      kMostSeconds);
  if (const int result = child.Wait(); result != EXIT_SUCCESS) {
    throw std::runtime_error("a measurement failed: " + app::ChildProcess::Describe(result));
  }
  return Json::parse(ReadFile(file));
}

int Bench(const app::Options& options, int frames, bool sim_only, const std::string& only) {
  const double before_main = 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
  const Json start = InChild([&] { return Json{{"start_ms", TimeStart(options, before_main)}}; });
  // An object even when only a scene that is not drawn was asked for.
  Json report = Json::object();
  Json scenes;
  long peak_megabytes = start["peak_rss_mb"];
  for (const Scene& scene : AllScenes()) {
    if (!only.empty() && scene.name != only) continue;
    const Json figures =
        InChild([&] { return TimeScene(scene, options, frames, scene.drawn && !sim_only); });
    scenes[scene.name] = figures;
    if (!scene.drawn) continue;
    peak_megabytes = std::max<long>(peak_megabytes, figures["peak_rss_mb"]);
    for (const auto& [name, value] : figures.items()) report[name] = std::max(report[name], value);
  }
  report.erase("peak_rss_mb");
  report["start_ms"] = start["start_ms"];
  report["peak_rss_mb"] = peak_megabytes;
  report["scenes"] = scenes;
  std::cout << report.dump() << '\n';
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace isles::bench

int main(int argc, char** argv) {
  using namespace isles;
  double frames = 600;
  bool sim_only = false;
  std::string scene;
  return app::RunProgram(
      {.description = "Measures how fast Three Isles runs",
       .flags = {{.name = "--frames", .help = "How many to time in each scene", .number = &frames},
                 {.name = "--sim-only", .help = "Draw none of them", .on = &sim_only},
                 {.name = "--scene", .help = "Time only the scene of that name", .text = &scene}},
       .run =
           [&](const app::Options& options) {
             return bench::Bench(options, std::max(1, ToInt(frames)), sim_only, scene);
           }},
      argc, argv);
}
