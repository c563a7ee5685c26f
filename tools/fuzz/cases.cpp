/*
 * Makes the fuzzer's cases. Calling a target's `spoil` damages a file at once, inside the folders
 * that the options name, while the returned trial waits until the caller runs it. Each case draws
 * its choices from one generator seeded by the options, so the order of the draws decides what a
 * seed yields. An asset with a trial of its own goes through that first, and only a share go on
 * into the whole game.
 */
#include "cases.hpp"

#include <algorithm>
#include <fstream>

#include "app/harness/sample_saves.hpp"
#include "engine/core/data.hpp"
#include "engine/storage/database.hpp"
#include "mutation.hpp"
#include "trials.hpp"

namespace isles::fuzz {
namespace {

namespace fs = std::filesystem;
using Trial = void (*)(const app::Options&, const std::string&);

// Of the assets that pass their own trial, the share that goes on into the whole game.
constexpr float kShareForTheGame = 0.1F;

// The file may be a link to the real asset, which must not be written through.
void Overwrite(const fs::path& file, const std::string& bytes) {
  fs::remove(file);
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string PickFile(const fs::path& assets, std::string_view folder, std::string_view extension,
                     Random& random) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(assets / folder)) {
    const fs::path& file = entry.path();
    if (file.extension() == extension) names.push_back(file.lexically_relative(assets));
  }
  // Directory order is unspecified, so without sorting one seed could pick different files.
  std::ranges::sort(names);
  return names.at(random.Range(0, std::ssize(names)));
}

Mutant Mutate(std::string_view extension, std::string bytes, Random& random) {
  if (extension == ".glb") return MutateModel(bytes, random);
  if (extension == ".png") return MutatePicture(std::move(bytes), random);
  return MutateJson(bytes, random);
}

Target AssetTarget(std::string name, const std::string& folder, const std::string& extension,
                   Trial alone) {
  // Captures by copy, as the parameters are gone by the time the target is used.
  return {std::move(name), [=](const app::Options& options) {
            Random random(*options.seed);
            const std::string file = PickFile(options.assets, folder, extension, random);
            const Mutant mutant = Mutate(extension, ReadFile(options.assets / file), random);
            Overwrite(options.assets / file, mutant.bytes);
            // Drawn here and not in the trial, so the seed settles it beforehand. A null `alone`
            // leaves the whole game as the only trial and draws nothing.
            const bool whole_game = alone == nullptr || random.Value() < kShareForTheGame;
            return Case{.file = file, .change = mutant.change, .trial = [=] {
                          if (alone != nullptr) alone(options, file);
                          if (!whole_game) return;
                          app::WriteSampleSave(options.data_dir, app::Progress::kRich);
                          TryGame(options);
                        }};
          }};
}

// Each record has an even chance, and now and then the file itself is damaged too.
Case SpoilSave(const app::Options& options) {
  Random random(*options.seed);
  app::WriteSampleSave(options.data_dir, app::Progress::kRich);
  const fs::path file = options.data_dir / "save.db";
  Case spoilt{.file = "save.db", .may_be_refused = false, .trial = [=] { TryGame(options); }};
  Entries records = Database(file).Read("prefs");
  for (auto& [key, text] : records) {
    if (random.Value() < 0.5F) continue;
    const Mutant mutant = MutateJson(text, random);
    text = mutant.bytes;
    spoilt.change += key + " " + mutant.change + "; ";
  }
  Database(file).Update("prefs", records);
  // Must follow the update, since a file with damaged bytes may no longer open as a database.
  if (random.Value() < 0.2F) {
    const Mutant mutant = MutateBytes(ReadFile(file), random);
    Overwrite(file, mutant.bytes);
    spoilt.change += "the file " + mutant.change;
  }
  // If neither a record nor the file was drawn for damage, `change` is empty and the trial runs on
  // an intact save.
  return spoilt;
}

}  // namespace

// Names must differ, since `main` turns them into flags and report keys. An empty folder searches
// all the assets, and "data" takes in "data/trees", so two targets can pick a tree.
std::vector<Target> AllTargets() {
  return {{"saves", SpoilSave},
          AssetTarget("data", "data", ".json", nullptr),
          AssetTarget("trees", "data/trees", ".json", nullptr),
          AssetTarget("controllers", "animation", ".json", TryController),
          AssetTarget("effects", "effects", ".json", TryEffect),
          AssetTarget("models", "", ".glb", TryModel),
          AssetTarget("pictures", "", ".png", TryPicture)};
}

}  // namespace isles::fuzz
