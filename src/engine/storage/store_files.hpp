#pragma once

#include <array>
#include <filesystem>
#include <optional>

#include "engine/storage/database.hpp"
#include "engine/storage/folder_lock.hpp"

namespace isles {

enum class StoreTable { kPrefs, kVariables };

// `save.db` and its backup, with the whole content held in memory. A damaged database is moved
// aside when it is opened, and the backup takes its place.
class StoreFiles {
 public:
  // Throws when the folder is taken or cannot be used.
  explicit StoreFiles(const std::filesystem::path& folder);

  const Entries& entries(StoreTable table) const;
  // The table as its last save left it in the backup; empty when there is no sound backup.
  Entries ReadBackup(StoreTable table) const;

  // Stores all the rows or none, then refreshes the backup. A failure is logged and gives false;
  // the game then goes on with the new rows in memory, and the table's next write takes them along.
  bool Write(StoreTable table, const Entries& rows);

 private:
  struct Table {
    const char* name;
    Entries entries;
    Entries unsaved;
  };

  void Open();
  void RestoreFromBackup(const DatabaseError& damage);
  bool HasSoundBackup() const;
  void RefreshBackup(const Table& table) const;

  FolderLock lock_;
  std::filesystem::path path_;
  std::filesystem::path backup_path_;
  std::optional<Database> database_;
  std::array<Table, 2> tables_{{{"prefs", {}, {}}, {"variables", {}, {}}}};
};

}  // namespace isles
