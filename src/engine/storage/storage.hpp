#pragma once

#include <filesystem>

#include "engine/storage/preference_store.hpp"
#include "engine/storage/save_file.hpp"
#include "engine/storage/store_files.hpp"

namespace isles {

class World;

// The two stores in the data folder's `save.db`. A system. Making it throws a `LoadError` when the
// folder cannot be used or another copy of the game has it.
class Storage {
 public:
  // On the application's data folder.
  explicit Storage(World& world);
  explicit Storage(const std::filesystem::path& folder) : files_(folder) {}

  PreferenceStore& prefs() { return prefs_; }
  SaveFile& save_file() { return save_file_; }

 private:
  StoreFiles files_;
  PreferenceStore prefs_{files_};
  SaveFile save_file_{files_};
};

}  // namespace isles
