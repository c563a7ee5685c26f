#pragma once

#include "game/save/records.hpp"

namespace isles {

// The record of a new player.
template <typename Record>
Record FirstRunRecord();

template <>
PlayerData FirstRunRecord();
template <>
InventoryData FirstRunRecord();
template <>
SettingData FirstRunRecord();
template <>
TutorialData FirstRunRecord();

// Puts right, field by field, whatever no game could have saved, and keeps all that is sound.
PlayerData Repaired(PlayerData record);
InventoryData Repaired(InventoryData record);
inline SettingData Repaired(SettingData record) { return record; }
inline TutorialData Repaired(TutorialData record) { return record; }

}  // namespace isles
