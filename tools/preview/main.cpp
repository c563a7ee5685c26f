// Draws models, clips and effects to a PNG with the game's own renderer, for whoever makes them.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>

#include "engine/assets/assets.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/window.hpp"
#include "options.hpp"
#include "stage.hpp"

namespace isles::preview {
namespace {

constexpr glm::ivec2 kPictureSize{1280, 720};
constexpr glm::ivec2 kStripFrameSize{320, 320};

void DescribeSubject(CLI::App& app, Options& options) {
  const auto list = [&app](const char* name, auto& values, const char* help) {
    // Each use takes one argument and splits it at the commas. Without the limit on extra
    // arguments, "--hide hat boat.glb" would take boat.glb as a second prefix instead of leaving
    // it to the models.
    return app.add_option(name, values, help)->delimiter(',')->allow_extra_args(false);
  };
  app.add_option("models", options.models, ".glb files, or names in the asset folder");
  list("--hide", options.hidden, "hides the nodes whose names start so");
  list("--show", options.shown, "but not these");
  list("--hold", options.held, "SOCKET,MODEL: puts a weapon on a bone");
  list("--effect", options.effects, "plays effects by name");
  app.add_option("--clip", options.clip, "plays a clip on every model but the islands");
  app.add_option("--clips", options.clip_file, "the file that has the clip, if not the model");
  list("--at", options.at, "X,Y,Z: where all but the islands stand");
  list("--travel", options.travel, "X,Y,Z: how far they move in a second");
  app.add_option("--turn", options.turn, "their yaw");
  app.add_option("--row", options.spacing, "stands them side by side, this far apart");
  app.add_flag("--sea", options.sea, "adds the sea");
  app.add_flag("--no-sky", options.no_sky, "leaves out the sky");
  list("--eye", options.eye, "X,Y,Z of the camera, instead of yaw, pitch and distance")
      ->expected(3);
  // Both lists end up either empty or with three numbers, and Stage takes empty to mean not given.
  list("--target", options.target, "X,Y,Z that it looks at")->expected(3);
}

void DescribePicture(CLI::App& app, Options& options) {
  app.add_option("-o,--output", options.output, "the PNG to write");
  app.add_option("--yaw", options.yaw, "of the camera; 180 faces a model's front");
  app.add_option("--pitch", options.pitch, "of the camera");
  app.add_option("--distance", options.distance, "of the camera; by default all fits");
  app.add_option("--fov", options.field_of_view, "vertical")->check(CLI::Range(1, 170));
  app.add_option("--size", options.size, "WxH of a frame")
      ->delimiter('x')
      ->expected(2)
      ->allow_extra_args(false);
  app.add_option("--frames", options.frames, "makes a strip")->check(CLI::Range(1, 200));
  // The lower bound matters: Run divides by the number of columns.
  app.add_option("--columns", options.columns, "of the strip")->check(CLI::Range(1, 200));
  app.add_option("--start", options.start, "seconds at the first frame");
  app.add_option("--seconds", options.seconds, "at the last frame; by default the clip's length");
  app.add_flag("--blur", options.blur, "as behind a popup");
  app.add_option("--aa", options.anti_aliasing, "0 none, 1 edge filter, 2 multisample")
      ->check(CLI::Range(0, 2));
  app.add_option("--time", options.timed_frames, "prints the median time of so many frames");
}

void Paste(const Image& frame, glm::ivec2 corner, Image& sheet) {
  const std::ptrdiff_t row = frame.size.x * 4;
  for (int y = 0; y < frame.size.y; ++y) {
    // Offsets are in bytes, four to a pixel. With the corner at (320, 0) on a sheet 1920 wide, row
    // 1 starts at (1920 + 320) * 4 = 8960. Nothing is clipped, so the frame must fit.
    std::copy_n(frame.bytes.begin() + y * row, row,
                sheet.bytes.begin() + ((corner.y + y) * sheet.size.x + corner.x) * 4);
  }
}

void PrintFrameTime(Renderer& renderer, World& world, int frames) {
  std::vector<std::chrono::duration<double, std::milli>> times;
  for (int i = 0; i < frames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    renderer.Capture(world);
    times.emplace_back(std::chrono::steady_clock::now() - start);
  }
  // Sorting puts the median in the middle and the best time in front. Of 5 times it takes index 2;
  // of 4 also index 2, the upper of the middle pair. There must be at least one frame.
  std::ranges::sort(times);
  fmt::print("{:.1f} ms a frame with its read-back, {:.1f} at best\n",
             times[times.size() / 2].count(), times.front().count());
}

void Run(const Options& options) {
  glm::ivec2 size = options.frames > 1 ? kStripFrameSize : kPictureSize;
  // A size with a zero or negative side is ignored, and the default stays.
  if (options.size.size() == 2 && options.size[0] > 0 && options.size[1] > 0) {
    size = {options.size[0], options.size[1]};
  }
  Stage stage(options, size);
  // Not used by name again, but declared before the renderer so that it is destroyed after it.
  const auto window = Window::Offscreen();
  Renderer renderer(stage.world().Get<Assets>().PathOf("shaders"));
  renderer.anti_aliasing = options.anti_aliasing;

  const int columns = std::min(options.columns, options.frames);
  // Rounds up, so 8 frames in 6 columns make (8 + 5) / 6 = 2 rows. With fewer frames than columns,
  // the sheet is only as wide as the frames.
  const int rows = (options.frames + columns - 1) / columns;
  Image sheet{size * glm::ivec2(columns, rows)};
  sheet.bytes.resize(static_cast<std::size_t>(sheet.size.x) * sheet.size.y * 4);
  const float end = options.seconds > 0.0F ? options.seconds : stage.natural_seconds();
  for (int i = 0; i < options.frames; ++i) {
    // Runs from 0 to 1, so 5 frames fall at 0, 0.25, 0.5, 0.75 and 1. A single frame would divide
    // by zero but for the max, and is drawn at the start time.
    const float share = static_cast<float>(i) / static_cast<float>(std::max(options.frames - 1, 1));
    stage.RunUntil(Lerp(options.start, end, share));
    // Row indices run backwards: with 8 frames in 2 rows, frame 0 goes to row 1 and frame 6 to
    // column 0 of row 0.
    Paste(renderer.Capture(stage.world()), size * glm::ivec2(i % columns, rows - 1 - i / columns),
          sheet);
  }
  WritePng(sheet, options.output);
  fmt::print("{}: {} triangles in {} calls\n", options.output, renderer.stats().triangles,
             renderer.stats().draw_calls);
  // Comes after the picture is written, and draws the last moment again and again without running
  // the world on.
  if (options.timed_frames > 0) PrintFrameTime(renderer, stage.world(), options.timed_frames);
}

}  // namespace
}  // namespace isles::preview

int main(int argc, char** argv) try {
  isles::preview::Options options;
  CLI::App app("Draws models, clips and effects as the game does.");
  isles::preview::DescribeSubject(app, options);
  isles::preview::DescribePicture(app, options);
  // On --help or a bad option this returns from main by itself, so Run sees only options that
  // parsed.
  CLI11_PARSE(app, argc, argv);
  isles::preview::Run(options);
  return 0;
} catch (const std::exception& fault) {
  fmt::print(stderr, "preview: {}\n", fault.what());
  return 1;
}
