#pragma once

#include "engine/scene/component.hpp"
#include "game/analytics/event_data.hpp"
#include "game/save/records.hpp"

namespace isles {

// Keeps the four records in the preference store, each as JSON under the name of its type. Once it
// has been created, all four exist and are sound.
class PlayerDataManager final : public Component {
 public:
  // A fresh copy of the stored record: `ReadData<PlayerData>()`. With none stored, a new player's.
  template <typename Record>
  static Record ReadData();

  // These give false, having logged why, when the disk does not take the write.
  template <typename Record>
  static bool SaveData(const Record& record);
  // One transaction, so that gold and the goods that it bought never come apart.
  static bool SaveData(const PlayerData& player, const InventoryData& inventory,
                       const SettingData& settings, const TutorialData& tutorial);

  // Copies a record's stored text to a key of its own, for a reader that has to drop a part of it.
  static void KeepAside(const char* key);

  // Writes a new player's record for each that is missing. One that is unreadable is kept aside,
  // and the backup or the defaults stand in for it; one that is impossible is repaired.
  void GenerateFirstTimeJoin() const;

  // Hears of a new player's first level.
  EventDataLevelUpGameEvent* level_up_event = nullptr;

 private:
  void OnCreate() override { GenerateFirstTimeJoin(); }
};

}  // namespace isles
