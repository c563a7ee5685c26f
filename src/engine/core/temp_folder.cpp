/*
 * Makes a uniquely named folder under the system's temporary directory, writes files into it on
 * request, and deletes it with its contents on destruction.
 */
#include "engine/core/temp_folder.hpp"

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/error.hpp"

namespace isles {

TempFolder::TempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "three-isles-XXXXXX";
  if (mkdtemp(name.data()) == nullptr) throw LoadError(name + ": cannot be made");
  path_ = name;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The error is dropped, because a throw from a destructor would end the program.
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::Write(std::string_view name, std::string_view bytes) const {
  std::filesystem::path file = path_ / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

}  // namespace isles
