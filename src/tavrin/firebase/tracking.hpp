#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/scene/component.hpp"
#include "services/analytics_client.hpp"

namespace isles::tavrin {

// The base of the analytics loggers. Until the tracking manager has switched it on, it drops every
// event for good.
class TTracking : public Component {
 public:
  void LogEvent(std::string_view event_name,
                std::initializer_list<services::AnalyticsParameter> parameters) const;

  bool readyToLog = false;

 protected:
  TTracking() = default;
};

class FirebaseTrackingManager final : public Component {
 public:
  // Switches on, once, the loggers that are active on its object or below it.
  void Init();

 private:
  bool initialized_ = false;
};

}  // namespace isles::tavrin
