/*
 * Holds an exclusive flock() on the data folder itself for as long as the object lives, so no lock
 * file is needed.
 */
#include "engine/storage/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/error.hpp"

namespace isles {
namespace {

[[noreturn]] void Refuse(const std::filesystem::path& folder, std::string_view fault) {
  throw LoadError(fmt::format("data folder {}: {}", folder.string(), fault));
}

int OpenFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) Refuse(folder, error.message());
  // O_CLOEXEC keeps the descriptor out of programs started from this one, which would otherwise go
  // on holding the lock.
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) Refuse(folder, std::generic_category().message(errno));
  return descriptor;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) : descriptor_(OpenFolder(folder)) {
  if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
  // close() may overwrite errno, so it is saved first. The destructor does not run when a
  // constructor throws, hence the close by hand.
  const int fault = errno;
  close(descriptor_);
  Refuse(folder, fault == EWOULDBLOCK ? "another copy of the game is already running on it"
                                      : std::generic_category().message(fault));
}

FolderLock::~FolderLock() { close(descriptor_); }

}  // namespace isles
