/*
 * Turns the saved records into JSON text and back, with one list of fields per type serving both
 * directions. Write() and Read() follow that list through ForEachField() and call themselves again
 * for nested values, such as the point in a player's record. Reading is strict about types but
 * lenient about size: a member of the wrong type refuses the whole record, while a number that is
 * too large is clamped or becomes infinity. Such values are passed on as they are, so a caller
 * still has to check ranges.
 */
#include "game/save/record_json.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <regex>

#include <nlohmann/json.hpp>

namespace isles {
namespace {

using Json = nlohmann::ordered_json;

// Each record lists its fields once, for reading and writing alike.
void ForEachField(PlayerData& record, const auto& visit) {
  // These strings are the keys on the disk, and ordered_json keeps them in the order of the
  // visits. If one is renamed, the old key in a stored record is ignored and its field keeps its
  // default.
  visit("level", record.level);
  visit("exp", record.exp);
  visit("gold", record.gold);
  visit("stat_point_available", record.stat_point_available);
  visit("base_sp_melee", record.base_sp_melee);
  visit("base_sp_defense", record.base_sp_defense);
  visit("base_sp_sword", record.base_sp_sword);
  visit("base_sp_gun", record.base_sp_gun);
  visit("base_sp_fruit", record.base_sp_fruit);
  visit("island_unlock_order", record.island_unlock_order);
  visit("last_island_spawn", record.last_island_spawn);
  visit("weaponsMastery_unique_id", record.weaponsMastery_unique_id);
  visit("weaponsMastery_level", record.weaponsMastery_level);
  visit("weaponsMastery_exp", record.weaponsMastery_exp);
  visit("combat_id", record.combat_id);
  visit("is_rated", record.is_rated);
}

void ForEachField(InventoryData& record, const auto& visit) {
  visit("is_first_join", record.is_first_join);
  visit("Fruit_slot_unique_id", record.Fruit_slot_unique_id);
  visit("IShopItem_unique_id", record.IShopItem_unique_id);
  visit("IShopItem_is_equipped", record.IShopItem_is_equipped);
  visit("IGemShopItem_unique_id", record.IGemShopItem_unique_id);
  visit("IGemShopItem_is_equipped", record.IGemShopItem_is_equipped);
}

void ForEachField(SettingData& record, const auto& visit) {
  visit("isSound", record.isSound);
  visit("isMusic", record.isMusic);
}

void ForEachField(TutorialData& record, const auto& visit) {
  visit("isFirstLevelUp", record.isFirstLevelUp);
  visit("isFirstBuyWeapon", record.isFirstBuyWeapon);
}

// Has to stand above HasFields: the point's type belongs to another namespace, so a template would
// not find an overload declared further down.
void ForEachField(glm::vec3& point, const auto& visit) {
  visit("x", point.x);
  visit("y", point.y);
  visit("z", point.z);
}

// Holds for the types that have a ForEachField() above, which become JSON objects. Strings,
// numbers and lists do not satisfy it and go to the library directly.
template <typename T>
concept HasFields = requires(T& value) {
  ForEachField(value, [](const char*, auto&) {});
};

// Takes a copy because ForEachField() needs a value that it may change, while SerializeRecord()
// has only a const one.
template <typename T>
Json Write(T value) {
  if constexpr (HasFields<T>) {
    Json object = Json::object();
    ForEachField(value, [&](const char* name, auto& field) { object[name] = Write(field); });
    return object;
  } else {
    return Json(value);
  }
}

// Every Read() gives false for a node of the wrong type.
bool Read(const Json& node, bool& value) {
  if (node.is_boolean()) value = node.get<bool>();
  return node.is_boolean();
}

bool Read(const Json& node, std::string& value) {
  if (node.is_string()) value = node.get<std::string>();
  return node.is_string();
}

// Accepts a number written with a decimal point as long as it is whole: 3.0 gives 3, while 2.5 is
// refused.
bool Read(const Json& node, int& value) {
  if (!node.is_number()) return false;
  const double number = node.get<double>();
  using Limits = std::numeric_limits<int>;
  // Clamping comes before the cast, since converting a double outside the range of int is
  // undefined. A stored 3000000000 becomes 2147483647.
  value = static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
  return number == std::trunc(number);
}

// JSON has no word for a number that is not finite, and writes null in its place.
bool Read(const Json& node, float& value) {
  using Limits = std::numeric_limits<float>;
  // The size is tested as a double, before any conversion: 1e39 fits a double but not a float, so
  // it becomes infinity. A null also gives infinity and still counts as read.
  const bool finite = node.is_number() && std::abs(node.get<double>()) <= Limits::max();
  value = finite ? node.get<float>() : Limits::infinity();
  return node.is_number() || node.is_null();
}

// Appends to the list, so it has to start empty, as it does in a new record. The first element of
// the wrong type ends the reading and makes the whole list fail.
template <typename T>
bool Read(const Json& node, std::vector<T>& items) {
  return node.is_array() && std::all_of(node.begin(), node.end(), [&](const Json& element) {
           T item{};
           const bool read = Read(element, item);
           items.push_back(item);
           return read;
         });
}

// Once a field has failed, the remaining ones are skipped, and the false travels up through any
// nesting. Members that the list of fields does not name are ignored.
template <HasFields T>
bool Read(const Json& node, T& record) {
  bool read = node.is_object();
  ForEachField(record, [&](const char* name, auto& field) {
    // contains() has to be asked first, because operator[] on a const object must not be given a
    // key that is absent.
    if (read && node.contains(name)) read = Read(node[name], field);
  });
  return read;
}

// The parser refuses a whole text over one coordinate that no double can hold.
std::string WithoutEndlessCoordinates(const std::string& text) {
  // Matches only the members x, y and z, with NaN, Infinity or a positive exponent of three digits
  // or more. The name and colon are kept as $1, so "x":-1e999 becomes "x":null, which Read() then
  // takes as infinity.
  const std::regex endless(R"(("[xyz]" ?: ?)-?(NaN|Infinity|[0-9.]{1,32}[eE]\+?[1-9][0-9]{2,8}))");
  return std::regex_replace(text, endless, "$1null");
}

}  // namespace

template <typename Record>
std::string SerializeRecord(const Record& record) {
  // The replace handler puts a substitute character where a string is not valid UTF-8; the default
  // handler would throw instead.
  return Write(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <typename Record>
std::optional<Record> ParseRecord(const std::string& text) {
  Json root = Json::parse(text, nullptr, false);
  // With exceptions turned off, a failed parse gives a discarded value. If the second attempt
  // fails too, the root is not an object and Read() refuses it below.
  if (root.is_discarded()) root = Json::parse(WithoutEndlessCoordinates(text), nullptr, false);
  Record record;
  if (!Read(root, record)) return std::nullopt;
  return record;
}

// The template bodies are in this file alone, so each record type has to be instantiated here for
// other files to link against it.
template std::string SerializeRecord(const PlayerData&);
template std::string SerializeRecord(const InventoryData&);
template std::string SerializeRecord(const SettingData&);
template std::string SerializeRecord(const TutorialData&);
template std::optional<PlayerData> ParseRecord(const std::string&);
template std::optional<InventoryData> ParseRecord(const std::string&);
template std::optional<SettingData> ParseRecord(const std::string&);
template std::optional<TutorialData> ParseRecord(const std::string&);

}  // namespace isles
