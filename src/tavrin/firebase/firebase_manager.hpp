#pragma once

#include "services/analytics_client.hpp"
#include "tavrin/common/singleton.hpp"

namespace isles::tavrin {

class FirebaseRemoteConfigManager;
class FirebaseTrackingManager;

// Checks once whether the services can work here, and if so starts analytics and then remote
// configuration. Nothing waits for it.
class FirebaseManager final : public PersistentSingleton<FirebaseManager> {
 public:
  Ref<FirebaseTrackingManager> trackingManager;
  Ref<FirebaseRemoteConfigManager> remoteConfigManager;

 private:
  void OnStart() override;
  void OnDependenciesChecked(services::DependencyStatus status) const;
};

}  // namespace isles::tavrin
