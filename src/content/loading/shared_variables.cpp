/*
 * Gives the shared variables their first values, from the settings or fixed here, and settles
 * which are saved, clamped or read-only.
 */
#include "content/loading/shared_variables.hpp"

#include "engine/scene/application.hpp"
#include "engine/scene/world.hpp"

namespace isles {
namespace {

// Serves twice: as the upper bound for the authored setting, and as the clamp on values set later.
constexpr float kLongestBlockSeconds = 3600.0F;

// One key is both the name and the save key, so renaming it loses what players have saved.
template <typename T>
typename tavrin::Variable<T>::Spec Saved(const char* key, T first_value) {
  return {.name = key,
          .value = first_value,
          .saveLoadAllow = true,
          .saveLoadKey = key,
          .saveLoadDefaultValue = first_value};
}

DataNode Settings(World& world) { return world.Get<Application>().settings; }

}  // namespace

SharedVariables::SharedVariables(World& world)
    : adDisabled({.name = "ads_disabled",
                  .value = Settings(world)["build"]["ad_disable"].As<bool>(),
                  .readOnly = true}),
      adRemoved(Saved("ads_removed", Settings(world)["ads"]["removed"].As<bool>())),
      adBlockSeconds(
          {.name = "ad_block_seconds",
           .value = Settings(world)["ads"]["block_seconds"].Within(0.0F, kLongestBlockSeconds),
           .isClamped = true,
           .maxClampedValue = kLongestBlockSeconds}),
      launchCount(Saved("launch_count", 0)),
      bannerSize({.name = "banner_size"}) {}

}  // namespace isles
