#pragma once

#include <memory>

#include "app/options.hpp"

namespace isles {
class World;
}  // namespace isles

namespace isles::app {

// A world with the settings, the store, the local services and the content in place, which has no
// scene yet, so that the host can add its sound and pictures first. Throws `LoadError` when the
// settings or the data folder cannot be used.
std::unique_ptr<World> MakeGame(const Options& options);

// Opens the loading scene.
void StartGame(World& world);

}  // namespace isles::app
