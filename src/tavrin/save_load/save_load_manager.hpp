#pragma once

#include <vector>

#include "tavrin/common/singleton.hpp"

namespace isles::tavrin {

class BaseCollection;
class BaseVariable;
class GameEvent;

struct VariablesSettings {
  std::vector<BaseVariable*> Variables;
};

struct CollectionsSettings {
  std::vector<BaseCollection*> Collections;
};

// Reads the listed variables and collections back from the save file when it starts, then raises
// `eventDataLoaded`: also when entries are unreadable and their defaults stand in.
class SaveLoadManager final : public PersistentSingleton<SaveLoadManager> {
 public:
  void LoadAllData();

  GameEvent* eventDataLoaded = nullptr;
  VariablesSettings variablesSettings;
  CollectionsSettings collectionsSettings;

 private:
  void OnStart() override;
};

}  // namespace isles::tavrin
