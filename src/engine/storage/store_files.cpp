#include "engine/storage/store_files.hpp"

#include <cstddef>
#include <string>

#include <fmt/format.h>

#include "engine/core/log.hpp"

namespace isles {
namespace {

namespace fs = std::filesystem;

fs::path WithSuffix(fs::path path, const std::string& suffix) { return path += suffix; }

fs::path UnusedNameBeside(const fs::path& path) {
  for (int number = 1;; ++number) {
    fs::path name = WithSuffix(path, fmt::format(".damaged-{}", number));
    if (!fs::exists(name)) return name;
  }
}

// A journal that stayed behind would be played back into the file that takes the name next.
void MoveJournal(const fs::path& from, const fs::path& to) {
  const fs::path journal = WithSuffix(from, "-journal");
  if (fs::exists(journal)) fs::rename(journal, WithSuffix(to, "-journal"));
}

void MoveAside(const fs::path& path, const fs::path& aside) {
  MoveJournal(path, aside);
  fs::rename(path, aside);
}

std::size_t IndexOf(StoreTable table) { return static_cast<std::size_t>(table); }

}  // namespace

StoreFiles::StoreFiles(const fs::path& folder)
    : lock_(folder), path_(folder / "save.db"), backup_path_(folder / "save.backup.db") {
  try {
    // To SQLite an emptied file is a new database, but a backup shows that there was more.
    if (fs::is_regular_file(path_) && fs::is_empty(path_) && HasSoundBackup()) {
      throw DatabaseError(fmt::format("{}: the file is empty", path_.string()), true);
    }
    Open();
  } catch (const DatabaseError& error) {
    if (!error.damaged()) throw;
    database_.reset();
    RestoreFromBackup(error);
    Open();
  }
}

const Entries& StoreFiles::entries(StoreTable table) const {
  return tables_[IndexOf(table)].entries;
}

Entries StoreFiles::ReadBackup(StoreTable table) const {
  if (!HasSoundBackup()) return {};
  return Database(backup_path_).Read(tables_[IndexOf(table)].name);
}

bool StoreFiles::Write(StoreTable table, const Entries& rows) {
  Table& target = tables_[IndexOf(table)];
  for (const auto& [key, value] : rows) target.entries[key] = target.unsaved[key] = value;
  try {
    database_->Update(target.name, target.unsaved);
  } catch (const DatabaseError& error) {
    log::Error("Could not save: {}", error.what());
    return false;
  }
  target.unsaved.clear();
  try {
    RefreshBackup(target);
  } catch (const std::runtime_error& error) {
    log::Error("Saved, but could not refresh the backup: {}", error.what());
  }
  return true;
}

void StoreFiles::Open() {
  database_.emplace(path_);
  for (Table& table : tables_) table.entries = database_->Read(table.name);
}

void StoreFiles::RestoreFromBackup(const DatabaseError& damage) {
  const fs::path aside = UnusedNameBeside(path_);
  if (!HasSoundBackup()) {
    log::Error(
        "The save is damaged ({}) and has no backup. It is kept as {}, and a new one begins.",
        damage.what(), aside.string());
    MoveAside(path_, aside);
    return;
  }
  log::Error("The save is damaged ({}). It is kept as {}, and the backup takes its place.",
             damage.what(), aside.string());
  // Copies and one rename: a kill in between must not leave no save, which reads as a new game.
  const fs::path restored = WithSuffix(path_, ".restored");
  fs::copy_file(path_, aside);
  fs::copy_file(backup_path_, restored, fs::copy_options::overwrite_existing);
  MoveJournal(path_, aside);
  fs::rename(restored, path_);
}

bool StoreFiles::HasSoundBackup() const {
  if (!fs::is_regular_file(backup_path_)) return false;
  try {
    const Database backup(backup_path_);
    bool holds_something = false;
    for (const Table& table : tables_) holds_something |= !backup.Read(table.name).empty();
    return holds_something;
  } catch (const DatabaseError&) {
    return false;
  }
}

// Only the table that was written is copied. Variables are saved while the game starts, before
// anybody has looked at the preferences, and must not carry a spoilt one into the backup.
void StoreFiles::RefreshBackup(const Table& table) const {
  if (HasSoundBackup()) {
    Database(backup_path_).Replace(table.name, table.entries);
    return;
  }
  if (fs::exists(backup_path_) && !fs::is_empty(backup_path_)) {
    const fs::path aside = UnusedNameBeside(backup_path_);
    log::Warning("The backup is damaged. It is kept as {}, and a new one is made.", aside.string());
    MoveAside(backup_path_, aside);
  }
  Database backup(backup_path_);
  for (const Table& each : tables_) backup.Replace(each.name, each.entries);
}

}  // namespace isles
