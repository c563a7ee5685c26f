#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/core/data.hpp"

namespace isles {

// The system that reads the files of the asset folder, each once, and keeps them for as long as
// the world lasts. Names are relative to the folder, such as "models/chest.glb".
class Assets {
 public:
  // The folder of the source tree.
  Assets();
  explicit Assets(std::filesystem::path folder);

  std::filesystem::path PathOf(std::string_view name) const { return folder_ / name; }
  DataNode Data(std::string_view name);

  // A kind of asset has `static T Load(Assets&, std::string_view name)`, which may also return a
  // `std::unique_ptr<T>`, and throws `LoadError` for a file that is missing or malformed.
  template <typename T>
  const T& Get(std::string_view name) {
    Shelf& shelf = shelves_[typeid(T)];
    auto found = shelf.find(name);
    if (found == shelf.end()) found = shelf.emplace(name, Share<T>(T::Load(*this, name))).first;
    return *static_cast<const T*>(found->second.get());
  }

 private:
  using Shelf = std::map<std::string, std::shared_ptr<const void>, std::less<>>;

  template <typename T>
  static std::shared_ptr<const T> Share(T&& asset) {
    return std::make_shared<const T>(std::forward<T>(asset));
  }
  template <typename T>
  static std::shared_ptr<const T> Share(std::unique_ptr<T> asset) {
    return asset;
  }

  std::filesystem::path folder_;
  std::map<std::type_index, Shelf> shelves_;
};

}  // namespace isles
