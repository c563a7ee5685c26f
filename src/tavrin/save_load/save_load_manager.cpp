/*
 * Loads the listed assets, variables before collections, and only then raises the channel, so that
 * its listeners read loaded values.
 */
#include "tavrin/save_load/save_load_manager.hpp"

#include <algorithm>

#include "tavrin/events/collection.hpp"
#include "tavrin/events/variable.hpp"

namespace isles::tavrin {
namespace {

// A null is passed over, as is an asset that does not allow saving, which keeps its present value.
void LoadIfAllowed(Persistent* asset) {
  if (asset != nullptr && asset->SaveLoadAllow()) asset->Load();
}

}  // namespace

void SaveLoadManager::LoadAllData() {
  std::ranges::for_each(variablesSettings.Variables, LoadIfAllowed);
  std::ranges::for_each(collectionsSettings.Collections, LoadIfAllowed);
}

void SaveLoadManager::OnStart() {
  LoadAllData();
  if (eventDataLoaded != nullptr) eventDataLoaded->Raise();
}

}  // namespace isles::tavrin
