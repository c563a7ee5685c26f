/*
 * Forks a child for one job and keeps its id until its end has been collected; an id of 0 then
 * means that `result_` is final.
 */
#include "app/harness/child_process.hpp"

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <system_error>

namespace isles::app {
namespace {

// No exception may unwind, and no destructor run, in the copy of the parent's stack.
[[noreturn]] void RunAndExit(const std::function<int()>& job, rlim_t most_seconds) noexcept {
  // The soft limit sends SIGXCPU, which `Describe` calls a hang; the hard limit kills a second
  // later.
  const rlimit limit{most_seconds, most_seconds + 1};
  setrlimit(RLIMIT_CPU, &limit);
  _exit(job());
}

}  // namespace

ChildProcess::ChildProcess(const std::function<int()>& job, int most_seconds) : id_(fork()) {
  if (id_ < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (id_ == 0) RunAndExit(job, most_seconds);
}

void ChildProcess::Kill() {
  // Once reaped the id is 0, and `kill(0, ...)` would signal the parent's whole process group.
  if (id_ != 0) kill(id_, SIGKILL);
  Reap(0);
}

bool ChildProcess::running() {
  Reap(WNOHANG);
  return id_ != 0;
}

int ChildProcess::Wait() {
  Reap(0);
  return result_;
}

void ChildProcess::Reap(int flags) {
  int status = 0;
  if (id_ == 0 || waitpid(id_, &status, flags) == 0) return;
  id_ = 0;
  // Exit code 3 gives 3; SIGKILL gives -9.
  result_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

std::string ChildProcess::Describe(int result) {
  if (result == -SIGXCPU) return "it hung";
  return result < 0 ? strsignal(-result) : fmt::format("exit code {}", result);
}

}  // namespace isles::app
