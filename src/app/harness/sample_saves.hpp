#pragma once

#include <filesystem>

namespace isles::app {

// How far a player has come.
enum class Progress {
  kNew,     // no save at all
  kMidway,  // a sword, two islands, the first tutorial done
  kRich,    // every island and weapon, and gold for all the rest
};

// Puts such a player's save into a data folder that no game has open.
void WriteSampleSave(const std::filesystem::path& data_dir, Progress progress);

}  // namespace isles::app
