/*
 * Reads and writes the kPrefs table through the shared StoreFiles and keeps no copy of its own.
 */
#include "engine/storage/preference_store.hpp"

#include <fmt/format.h>

#include "engine/storage/store_files.hpp"

namespace isles {

std::string PreferenceStore::GetString(std::string_view key) const {
  const Entries& entries = files_.entries(StoreTable::kPrefs);
  const auto found = entries.find(key);
  return found == entries.end() ? std::string() : found->second;
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
  return SetStrings({{std::string(key), std::string(value)}});
}

bool PreferenceStore::SetStrings(const Entries& entries) {
  return files_.Write(StoreTable::kPrefs, entries);
}

Entries PreferenceStore::ReadBackup() const { return files_.ReadBackup(StoreTable::kPrefs); }

// Takes the lowest free number: if "volume.damaged-1" exists, the key "volume" gives
// "volume.damaged-2". Nothing is reserved, so a second call before a write returns the same name.
std::string PreferenceStore::KeyForDamaged(std::string_view key) const {
  for (int number = 1;; ++number) {
    std::string name = fmt::format("{}.damaged-{}", key, number);
    if (!files_.entries(StoreTable::kPrefs).contains(name)) return name;
  }
}

}  // namespace isles
