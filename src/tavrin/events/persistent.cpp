/*
 * Reaches the save file through the storage of the current world, since an asset holds no world of
 * its own.
 */
#include "tavrin/events/persistent.hpp"

#include "engine/scene/world.hpp"
#include "engine/storage/storage.hpp"

namespace isles::tavrin {

SaveFile& Persistent::CurrentSaveFile() { return World::Current().Get<Storage>().save_file(); }

}  // namespace isles::tavrin
