#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "engine/storage/saved_value.hpp"

namespace isles {

class StoreFiles;

// Typed values by key, each written at once. Failed writes behave as the preference store's do.
class SaveFile {
 public:
  explicit SaveFile(StoreFiles& files) : files_(files) {}

  template <Saveable T>
  bool Save(std::string_view key, const T& value) {
    return Write(key, SaveCodec<T>::Encode(value));
  }

  // Gives `fallback` for an absent key and, with a warning, for an entry that is not a `T`.
  template <Saveable T>
  T Load(std::string_view key, T fallback) const {
    if (!Contains(key)) return fallback;
    if (const std::optional<SavedValue> saved = Read(key)) {
      if (std::optional<T> value = SaveCodec<T>::Decode(*saved)) return std::move(*value);
    }
    WarnUnreadable(key);
    return fallback;
  }

  bool Contains(std::string_view key) const;

 private:
  bool Write(std::string_view key, const SavedValue& value);
  std::optional<SavedValue> Read(std::string_view key) const;
  static void WarnUnreadable(std::string_view key);

  StoreFiles& files_;
};

}  // namespace isles
