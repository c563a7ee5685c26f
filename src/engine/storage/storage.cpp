/*
 * Opens the stores in the folder that the world's application names.
 */
#include "engine/storage/storage.hpp"

#include "engine/scene/application.hpp"
#include "engine/scene/world.hpp"

namespace isles {

Storage::Storage(World& world) : Storage(world.Get<Application>().data_folder) {}

}  // namespace isles
