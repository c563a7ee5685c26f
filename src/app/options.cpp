/*
 * Reads the command line into `Options`, runs the program with them and turns the outcome into an
 * exit code. `Describe` binds each flag to a field, which parsing then fills in, so the options
 * must outlive the parser's work.
 */
#include "app/options.hpp"

#include <CLI/CLI.hpp>
#include <charconv>

#include "engine/core/log.hpp"
#include "engine/core/memory.hpp"

namespace isles::app {
namespace {

constexpr int kUsageExitCode = 2;
constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

glm::ivec2 ParseSize(std::string_view text) {
  const auto side = [text](std::string_view digits) {
    int value = 0;
    const char* const end = digits.data() + digits.size();
    // Anything after the digits stops the parse short of the end, as in "720p". An empty or
    // overflowing number leaves `value` at 0, which the lower limit rejects.
    if (std::from_chars(digits.data(), end, value).ptr != end || value < kSmallestSide ||
        value > kLargestSide) {
      throw CLI::ValidationError(
          "--size", fmt::format("expected WIDTHxHEIGHT, each from {} to {}, found \"{}\"",
                                kSmallestSide, kLargestSide, text));
    }
    return value;
  };
  const std::size_t cross = text.find('x');
  // Splits at the first "x". "1280" gives an empty height and "1280x720x2" a height of "720x2",
  // and both are refused.
  return {side(text.substr(0, cross)),
          side(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

void Describe(CLI::App& parser, Options& options, const std::vector<ExtraFlag>& extras) {
  parser.set_version_flag("--version", std::string(GameVersion()));
  parser.add_option("--data-dir", options.data_dir, "Where saves live (default: your data folder)");
  parser.add_option("--assets", options.assets, "The asset folder");
  parser.add_option("--config", options.config, "A JSON file to merge over the settings");
  parser.add_option("--seed", options.seed, "The seed of the random source");
  parser.add_option_function<std::string>(
      "--size", [&options](const std::string& text) { options.size = ParseSize(text); },
      "WIDTHxHEIGHT in pixels (default: 1280x720)");
  for (const ExtraFlag& flag : extras) {
    if (flag.on != nullptr) parser.add_flag(flag.name, *flag.on, flag.help);
    if (flag.number != nullptr) parser.add_option(flag.name, *flag.number, flag.help);
    if (flag.text != nullptr) parser.add_option(flag.name, *flag.text, flag.help);
  }
}

}  // namespace

int RunProgram(const Program& program, int argc, char** argv) {
  KeepFreedMemory();
  Options options;
  CLI::App parser(program.description);
  try {
    Describe(parser, options, program.flags);
    parser.parse(argc, argv);
    // Inside the `try`, so an exception from the run itself also ends in a logged line and
    // `EXIT_FAILURE`.
    return program.run(options);
  } catch (const CLI::Success& request) {
    return parser.exit(request);
  } catch (const CLI::ParseError& error) {
    log::Error("{}", error.what());
    return kUsageExitCode;
  } catch (const std::exception& error) {
    log::Error("{}", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace isles::app
