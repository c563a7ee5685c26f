/*
 * The answer to a dependency check decides the start: any status but available is logged and
 * leaves both managers untouched, and either of them may also be left unset.
 */
#include "tavrin/firebase/firebase_manager.hpp"

#include "engine/core/log.hpp"
#include "services/services.hpp"
#include "tavrin/common/while_alive.hpp"
#include "tavrin/firebase/remote_config.hpp"
#include "tavrin/firebase/tracking.hpp"

namespace isles::tavrin {

using services::DependencyStatus;

void FirebaseManager::OnStart() {
  world().Get<services::Services>().analytics->CheckDependencies(
      WhileAlive(this, [this](DependencyStatus status) { OnDependenciesChecked(status); }));
}

void FirebaseManager::OnDependenciesChecked(DependencyStatus status) const {
  if (status != DependencyStatus::kAvailable) {
    log::Error("Could not resolve all Firebase dependencies: {}", NameOf(status));
    return;
  }
  // Tracking goes first, so its loggers are already switched on when remote configuration starts.
  if (trackingManager) trackingManager->Init();
  if (remoteConfigManager) remoteConfigManager->Init();
}

}  // namespace isles::tavrin
