#pragma once

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"

namespace isles {

// A value inside a JSON document, read with checks. Whatever is missing or of the wrong kind
// throws a `LoadError` that names the file, the field and what was expected:
//
//   data/skills.json: dash.cooldown: expected a number, found "soon"
//
// A node is cheap to copy and keeps its document alive. Members keep the order of the file.
class DataNode {
 public:
  // A node that does not exist.
  DataNode() = default;

  static DataNode Load(const std::filesystem::path& file);
  // `source` is what faults call the text.
  static DataNode Parse(std::string_view text, std::string source);

  // The member, which need not exist until it is read.
  DataNode operator[](std::string_view key) const;
  DataNode At(std::size_t index) const;

  // False for an absent member and for null.
  bool exists() const;
  bool IsBool() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  // T is bool, int, float, double, std::string, Vec2, Vec3 or Vec4. A vector is an array of
  // numbers; a colour (Vec4) may also be "#rrggbb" or "#rrggbbaa".
  template <typename T>
  T As() const;

  // `fallback` where the node does not exist; a value of the wrong kind is still a fault.
  template <typename T>
  T Or(T fallback) const {
    return exists() ? As<T>() : std::move(fallback);
  }
  std::string Or(const char* fallback) const { return Or(std::string(fallback)); }

  // Overwrites `value` where the node exists.
  template <typename T>
  void ReadInto(T& value) const {
    if (exists()) value = As<T>();
  }

  // A number from `min` to `max`, both included.
  int Within(int min, int max) const;
  float Within(float min, float max) const;

  // The value that this string names.
  template <typename T>
  T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
    std::vector<std::string_view> names;
    for (const auto& choice : choices) names.push_back(choice.first);
    return choices.begin()[IndexIn(names)].second;
  }
  // Which of `names` this string is.
  std::size_t IndexIn(const std::vector<std::string_view>& names) const;

  // The elements of an array, or the members of an object; none where the node does not exist.
  std::vector<DataNode> Items() const;
  std::vector<std::pair<std::string, DataNode>> Members() const;

  template <typename T>
  std::vector<T> AsList() const {
    std::vector<T> values;
    for (const DataNode& item : Items()) values.push_back(item.As<T>());
    return values;
  }

  // Refuses any other member, so that a misspelt optional one is noticed.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;
  // A copy in which the members of `overrides` replace these, object by object.
  DataNode MergedWith(const DataNode& overrides) const;
  std::string ToJson() const;

  [[noreturn]] void Fail(std::string_view fault) const;
  [[noreturn]] void Expected(std::string_view what) const;

 private:
  struct Document;
  struct Access;

  std::shared_ptr<const Document> document_;
  const void* value_ = nullptr;
  std::string path_;
};

// The whole of a file, or a `LoadError`.
std::string ReadFile(const std::filesystem::path& file);

}  // namespace isles
