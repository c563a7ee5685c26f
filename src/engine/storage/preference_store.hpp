#pragma once

#include <string>
#include <string_view>

#include "engine/storage/database.hpp"

namespace isles {

class StoreFiles;

// Texts by key. A write is on the disk when it returns true. One that fails is logged, leaves the
// disk as it was and gives false; its texts still read back, and the next write takes them along.
class PreferenceStore {
 public:
  explicit PreferenceStore(StoreFiles& files) : files_(files) {}

  // An absent key reads as empty text.
  std::string GetString(std::string_view key) const;

  bool SetString(std::string_view key, std::string_view value);
  // One transaction: whatever happens, the disk holds all of the new texts or none.
  bool SetStrings(const Entries& entries);

  // The preferences as the last write left them in the backup; empty without one.
  Entries ReadBackup() const;
  // A key that nothing uses, under which an unreadable value of `key` can be kept.
  std::string KeyForDamaged(std::string_view key) const;

 private:
  StoreFiles& files_;
};

}  // namespace isles
