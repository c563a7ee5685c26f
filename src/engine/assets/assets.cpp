/*
 * Reads data files through the same cache as other assets, and checks that a file named by a data
 * field exists.
 */
#include "engine/assets/assets.hpp"

#include <fmt/format.h>

#include "engine/core/build_info.hpp"

namespace isles {
namespace {

// Gives parsed data the `Load` that `Get` expects, so a file is parsed once.
struct DataFile {
  static DataFile Load(Assets& assets, std::string_view name) {
    return {DataNode::Parse(ReadFile(assets.PathOf(name)), std::string(name))};
  }

  DataNode root;
};

}  // namespace

Assets::Assets() : Assets(DefaultAssetFolder()) {}

Assets::Assets(std::filesystem::path folder) : folder_(std::move(folder)) {}

DataNode Assets::Data(std::string_view name) { return Get<DataFile>(name).root; }

std::string Assets::NameIn(const DataNode& field, std::string_view pattern) const {
  std::string name = fmt::format(fmt::runtime(pattern), field.As<std::string>());
  // With an error code the check does not throw; a path that cannot be examined counts as missing.
  std::error_code unreachable;
  if (!std::filesystem::is_regular_file(PathOf(name), unreachable)) {
    field.Fail(fmt::format("no such file \"{}\"", name));
  }
  return name;
}

}  // namespace isles
