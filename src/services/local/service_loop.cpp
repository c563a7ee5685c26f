/*
 * Keeps work ordered by due time and runs it from Advance().
 */
#include "services/local/service_loop.hpp"

#include <utility>
#include <vector>

namespace isles::services {

void ServiceLoop::After(float seconds, Work work) {
  const std::scoped_lock lock(mutex_);
  agenda_.emplace(now_ + seconds, std::move(work));
}

void ServiceLoop::Advance(float seconds) {
  std::vector<Work> due;
  {
    const std::scoped_lock lock(mutex_);
    now_ += seconds;
    while (!agenda_.empty() && agenda_.begin()->first <= now_) {
      due.push_back(std::move(agenda_.extract(agenda_.begin()).mapped()));
    }
  }
  // Runs after the lock is released, since work may call After(), which locks the same
  // non-recursive mutex.
  for (const Work& work : due) work();
}

}  // namespace isles::services
