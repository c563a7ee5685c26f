#pragma once

#include <filesystem>

namespace isles {

// Makes the data folder if need be and keeps other copies of the game out of it. The system lets
// go of the lock when the process dies, so a crash leaves nothing stale.
class FolderLock {
 public:
  // Throws when the folder cannot be made or another copy holds it.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor_;
};

}  // namespace isles
