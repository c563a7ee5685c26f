/*
 * Gates analytics events behind a switch on each logger, which the manager turns on for the active
 * loggers it finds.
 */
#include "tavrin/firebase/tracking.hpp"

#include <utility>

#include "engine/scene/world.hpp"
#include "services/services.hpp"

namespace isles::tavrin {

void TTracking::LogEvent(std::string_view event_name,
                         std::initializer_list<services::AnalyticsParameter> parameters) const {
  if (readyToLog) world().Get<services::Services>().analytics->LogEvent(event_name, parameters);
}

void FirebaseTrackingManager::Init() {
  // The flag is set before the search, so later calls return here and do not reach loggers
  // activated since.
  if (std::exchange(initialized_, true)) return;
  object().ForEachInChildren<TTracking>([](TTracking& logger) {
    if (logger.object().active()) logger.readyToLog = true;
  });
}

}  // namespace isles::tavrin
