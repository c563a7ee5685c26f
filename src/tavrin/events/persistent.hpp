#pragma once

#include <string>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/storage/save_file.hpp"

namespace isles::tavrin {

// An asset that can keep its value in the save file, as one entry under a key of its own.
class Persistent {
 public:
  virtual ~Persistent() = default;

  virtual bool SaveLoadAllow() const = 0;
  virtual void Save() const = 0;
  // Takes the saved entry or the default, and tells nobody.
  virtual void Load() = 0;

 protected:
  template <typename T>
  static void SaveEntry(const std::string& key, const T& value) {
    if constexpr (Saveable<T>) {
      CurrentSaveFile().Save(key, value);
    } else {
      log::Error("\"{}\" is of a kind that cannot be saved", key);
    }
  }

  template <typename T>
  static T LoadEntry(const std::string& key, T fallback) {
    if constexpr (Saveable<T>) {
      return CurrentSaveFile().Load(key, std::move(fallback));
    } else {
      return fallback;
    }
  }

 private:
  static SaveFile& CurrentSaveFile();
};

}  // namespace isles::tavrin
