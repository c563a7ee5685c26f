#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/core/data.hpp"
#include "engine/core/error.hpp"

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
  // The asset that a text of a data file names: the text itself, or `pattern` filled in with it,
  // such as "models/cast/{}.glb". An asset that is missing or will not load is that field's fault,
  // and the error names the field before any reason of the asset's own:
  //
  //   data/boats.json: [1].model: no such file "models/props/?.glb"
  template <typename T>
  const T& Get(const DataNode& field, std::string_view pattern = "{}") {
    const std::string name = NameIn(field, pattern);
    try {
      return Get<T>(name);
    } catch (const LoadError& error) {
      field.Fail(error.what());
    }
  }

 private:
  using Shelf = std::map<std::string, std::shared_ptr<const void>, std::less<>>;

  // The name of the file that such a field names, which must exist.
  std::string NameIn(const DataNode& field, std::string_view pattern) const;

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
