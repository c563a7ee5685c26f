#pragma once

#include <functional>
#include <string>

namespace isles::app {

// A copy of this process that runs one job, for a job that may crash, hang or be killed. The
// parent must have no other threads.
class ChildProcess {
 public:
  // The job's result is the exit code. It is ended after `most_seconds` of processor time.
  ChildProcess(const std::function<int()>& job, int most_seconds);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess() { Kill(); }

  // Ends it at once, with no chance to tidy up.
  void Kill();
  bool running();
  // Waits for the end: the exit code, or the signal that ended it, negated.
  int Wait();

  // What a result of `Wait` means, for a person.
  static std::string Describe(int result);

 private:
  void Reap(int flags);

  int id_ = 0;
  int result_ = 0;
};

}  // namespace isles::app
