#pragma once

#include <functional>
#include <map>
#include <mutex>

namespace isles::services {

// The clock of the local services. It runs on real time, also while the game stands still.
class ServiceLoop {
 public:
  using Work = std::function<void()>;

  // Runs the work on the main thread in the next Advance(), in order. Safe on any thread.
  void Post(Work work) { After(0.0F, std::move(work)); }
  void After(float seconds, Work work);

  // Runs what is due. Work that this posts waits for the next call.
  void Advance(float seconds);

 private:
  std::mutex mutex_;
  double now_ = 0.0;
  std::multimap<double, Work> agenda_;
};

}  // namespace isles::services
