/*
 * Loads and stores the player's records, each as text under its own key, and puts the store in
 * order at start-up. That check gathers all the texts, replaces unreadable ones, fills empty ones
 * with first-run records, repairs impossible values and writes the set back only if something
 * changed. Later reads fall back to a first-run record when a text does not parse.
 */
#include "game/save/player_data_manager.hpp"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/storage.hpp"
#include "game/save/record_json.hpp"
#include "game/save/record_rules.hpp"

namespace isles {
namespace {

PreferenceStore& Prefs() { return World::Current().Get<Storage>().prefs(); }

template <typename Record>
Entries::value_type EntryOf(const Record& record) {
  return {Record::kKey, SerializeRecord(record)};
}

// What the start-up check needs to know of a record, whatever its type.
struct RecordKind {
  const char* key;
  bool (*parses)(const std::string& text);
  // The text to store in place of a readable one; nothing when that is sound.
  std::optional<std::string> (*repair)(const std::string& text);
  std::string (*first_run)();
};

// Lambdas without captures convert to plain function pointers, which lets records of different
// types share one constexpr array and be checked in one loop.
template <typename Record>
constexpr RecordKind KindOf() {
  return {Record::kKey,
          [](const std::string& text) { return ParseRecord<Record>(text).has_value(); },
          [](const std::string& text) -> std::optional<std::string> {
            // Dereferenced without a check, so this may be given only text that parses.
            // ReplaceUnreadable has dealt with the rest before the start-up check gets here.
            const Record stored = *ParseRecord<Record>(text);
            const Record repaired = Repaired(stored);
            if (repaired == stored) return std::nullopt;
            return SerializeRecord(repaired);
          },
          [] { return SerializeRecord(FirstRunRecord<Record>()); }};
}

constexpr std::array kKinds = {KindOf<SettingData>(), KindOf<TutorialData>(), KindOf<PlayerData>(),
                               KindOf<InventoryData>()};

// Keeps each unreadable record aside and empties it. If the backup holds one of them, it supplies
// all the records that it can, since those were saved together.
void ReplaceUnreadable(Entries& texts) {
  Entries backup;
  bool use_backup = false;
  for (const RecordKind& kind : kKinds) {
    std::string& text = texts[kind.key];
    // An empty text counts as a record that was never saved, not as a damaged one, and is left for
    // the first-run step.
    if (text.empty() || kind.parses(text)) continue;
    const std::string aside = Prefs().KeyForDamaged(kind.key);
    // The damaged text joins the same set under its new key, so it is stored in the same call as
    // its replacement.
    texts[aside] = std::exchange(text, {});
    backup = Prefs().ReadBackup();
    const bool in_backup = kind.parses(backup[kind.key]);
    use_backup |= in_backup;
    log::Error("The saved {} is unreadable. It is kept as {}, and {} takes its place.", kind.key,
               aside, in_backup ? "the backup" : "a new player's");
  }
  for (const RecordKind& kind : kKinds) {
    // Readable records are replaced too: if only the player data was damaged and the backup has
    // it, the inventory also goes back to the backup's copy, provided that one parses.
    if (use_backup && kind.parses(backup[kind.key])) texts[kind.key] = backup[kind.key];
  }
}

}  // namespace

template <typename Record>
Record PlayerDataManager::ReadData() {
  const std::optional<Record> stored = ParseRecord<Record>(Prefs().GetString(Record::kKey));
  return stored ? *stored : FirstRunRecord<Record>();
}

template <typename Record>
bool PlayerDataManager::SaveData(const Record& record) {
  return Prefs().SetStrings({EntryOf(record)});
}

// The template bodies are in this source file, so each record type that other sources read or save
// needs its instantiation here.
template PlayerData PlayerDataManager::ReadData();
template InventoryData PlayerDataManager::ReadData();
template SettingData PlayerDataManager::ReadData();
template TutorialData PlayerDataManager::ReadData();
template bool PlayerDataManager::SaveData(const PlayerData&);
template bool PlayerDataManager::SaveData(const InventoryData&);
template bool PlayerDataManager::SaveData(const SettingData&);
template bool PlayerDataManager::SaveData(const TutorialData&);

// Hands the four records to the store in a single call, so that records which depend on each other
// are saved together.
bool PlayerDataManager::SaveData(const PlayerData& player, const InventoryData& inventory,
                                 const SettingData& settings, const TutorialData& tutorial) {
  return Prefs().SetStrings(
      {EntryOf(player), EntryOf(inventory), EntryOf(settings), EntryOf(tutorial)});
}

// Copies the text and leaves the original under its own key. The warning is logged only if the
// copy was stored.
void PlayerDataManager::KeepAside(const char* key) {
  const std::string aside = Prefs().KeyForDamaged(key);
  if (Prefs().SetString(aside, Prefs().GetString(key))) {
    log::Warning("The saved {} is kept as {}.", key, aside);
  }
}

void PlayerDataManager::GenerateFirstTimeJoin() const {
  Entries texts;
  for (const RecordKind& kind : kKinds) texts[kind.key] = Prefs().GetString(kind.key);
  // Kept for the comparison at the end: when all the records are sound, nothing is written.
  const Entries stored = texts;
  ReplaceUnreadable(texts);

  // Has to run between the replacement and the first-run step, while an empty text still marks a
  // new player. Player data that was unreadable and not in the backup counts as new as well.
  if (texts[PlayerData::kKey].empty() && level_up_event != nullptr) level_up_event->Raise({1});
  for (const RecordKind& kind : kKinds) {
    std::string& text = texts[kind.key];
    if (text.empty()) {
      text = kind.first_run();
    } else if (const std::optional<std::string> repaired = kind.repair(text)) {
      log::Warning("The saved {} was impossible and has been repaired: {}", kind.key, text);
      text = *repaired;
    }
  }
  if (texts != stored) Prefs().SetStrings(texts);
}

}  // namespace isles
