#include "engine/assets/assets.hpp"

#include "engine/core/build_info.hpp"

namespace isles {
namespace {

struct DataFile {
  static DataFile Load(Assets& assets, std::string_view name) {
    return {DataNode::Load(assets.PathOf(name))};
  }

  DataNode root;
};

}  // namespace

Assets::Assets() : Assets(DefaultAssetFolder()) {}

Assets::Assets(std::filesystem::path folder) : folder_(std::move(folder)) {}

DataNode Assets::Data(std::string_view name) { return Get<DataFile>(name).root; }

}  // namespace isles
