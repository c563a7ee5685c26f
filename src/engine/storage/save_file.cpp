/*
 * Keeps each saved value as JSON text under its key in the kVariables table. Write() turns a value
 * into text through ToJson(), and Read() parses it back through FromJson(), which gives nothing
 * for content that a SavedValue cannot hold.
 */
#include "engine/storage/save_file.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/storage/store_files.hpp"

namespace isles {
namespace {

using nlohmann::json;

// Nothing that is saved nests this deep; a spoilt entry that does must not exhaust the stack.
constexpr int kDeepestList = 8;

// Declared ahead because the two overloads call each other for lists within lists.
json ToJson(const SavedValue& value);

json ToJson(const SavedValue::List& list) {
  json array = json::array();
  for (const SavedValue& item : list) array.push_back(ToJson(item));
  return array;
}

json ToJson(const SavedValue& value) {
  return std::visit(
      []<typename T>(const T& content) {
        if constexpr (std::same_as<T, SavedValue::List>) {
          return ToJson(content);
        } else {
          return json(content);
        }
      },
      value.content);
}

// The outermost value has depth 0, so eight lists may nest and a ninth is refused. Null and
// objects are refused too, and one bad element spoils the whole list.
std::optional<SavedValue> FromJson(const json& node, int depth) {
  if (node.is_boolean()) return SavedValue{node.get<bool>()};
  if (node.is_number_integer()) return SavedValue{node.get<std::int64_t>()};
  if (node.is_number_float()) return SavedValue{node.get<double>()};
  if (node.is_string()) return SavedValue{node.get<std::string>()};
  if (!node.is_array() || depth >= kDeepestList) return std::nullopt;

  SavedValue::List list;
  for (const json& element : node) {
    std::optional<SavedValue> item = FromJson(element, depth + 1);
    if (!item) return std::nullopt;
    list.push_back(std::move(*item));
  }
  return SavedValue{std::move(list)};
}

}  // namespace

bool SaveFile::Contains(std::string_view key) const {
  return files_.entries(StoreTable::kVariables).contains(key);
}

bool SaveFile::Write(std::string_view key, const SavedValue& value) {
  // Text that is not valid UTF-8 gets replacement characters; by default dump() would throw.
  const std::string text = ToJson(value).dump(-1, ' ', false, json::error_handler_t::replace);
  return files_.Write(StoreTable::kVariables, {{std::string(key), text}});
}

// The key must exist, so ask Contains() first. Malformed text does not throw: it parses to a
// discarded value, which matches no type in FromJson() and gives nullopt.
std::optional<SavedValue> SaveFile::Read(std::string_view key) const {
  const std::string& text = files_.entries(StoreTable::kVariables).find(key)->second;
  return FromJson(json::parse(text, nullptr, false), 0);
}

void SaveFile::WarnUnreadable(std::string_view key) {
  log::Warning("The saved value \"{}\" is unreadable or of the wrong type; using its default.",
               key);
}

}  // namespace isles
