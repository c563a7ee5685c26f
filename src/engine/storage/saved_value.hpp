/*
 * Turns values into `SavedValue` trees and back. A codec's `Encode` accepts whatever its type can
 * hold, while `Decode` gives nothing when the stored kind, size or range does not fit. The list
 * codecs pass each element to the codec of its own type, so nested lists recurse and one bad
 * element fails the whole value.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace isles {

// An entry of the save file, or a piece of one.
struct SavedValue {
  using List = std::vector<SavedValue>;
  // Numbers are widened to `std::int64_t` or `double`, so an entry does not remember the exact
  // type it was saved from.
  std::variant<bool, std::int64_t, double, std::string, List> content;
};

// Specialise this to make a type saveable. Decode() gives nothing for a value of another type.
template <typename T>
struct SaveCodec;

// A type without a codec leaves `SaveCodec<T>` incomplete, which makes this false instead of
// stopping the build inside the codec.
template <typename T>
concept Saveable = requires(const T& value, const SavedValue& saved) {
  { SaveCodec<T>::Encode(value) } -> std::same_as<SavedValue>;
  { SaveCodec<T>::Decode(saved) } -> std::same_as<std::optional<T>>;
};

// These two are stored as they are and nothing is converted: an integer 1 does not load as `true`.
template <typename T>
requires std::same_as<T, bool> || std::same_as<T, std::string>
struct SaveCodec<T> {
  static SavedValue Encode(const T& value) { return {value}; }
  static std::optional<T> Decode(const SavedValue& saved) {
    const T* value = std::get_if<T>(&saved.content);
    return value ? std::optional<T>(*value) : std::nullopt;
  }
};

// `bool` is integral too and must be kept out, or it would match two specialisations.
template <typename T>
requires std::integral<T> &&(!std::same_as<T, bool>)struct SaveCodec<T> {
  static SavedValue Encode(T value) { return {static_cast<std::int64_t>(value)}; }
  static std::optional<T> Decode(const SavedValue& saved) {
    const auto* value = std::get_if<std::int64_t>(&saved.content);
    // Casting there and back finds numbers that `T` cannot hold: 300 read as `std::uint8_t`
    // becomes 44, which differs, so it is refused.
    if (!value || static_cast<std::int64_t>(static_cast<T>(*value)) != *value) return std::nullopt;
    return static_cast<T>(*value);
  }
};

template <std::floating_point T>
struct SaveCodec<T> {
  static SavedValue Encode(T value) { return {static_cast<double>(value)}; }
  static std::optional<T> Decode(const SavedValue& saved) {
    // Whole numbers load as floating point too, so a field may change from an integer to a `float`
    // and keep its old entries.
    if (const auto* whole = std::get_if<std::int64_t>(&saved.content)) {
      return static_cast<T>(*whole);
    }
    const auto* value = std::get_if<double>(&saved.content);
    constexpr double kLargest = std::numeric_limits<T>::max();
    // Converting a `double` beyond the range of `T` would be undefined, so 1e39 is refused for a
    // `float`.
    if (!value || *value > kLargest || *value < -kLargest) return std::nullopt;
    return static_cast<T>(*value);
  }
};

template <Saveable T>
struct SaveCodec<std::vector<T>> {
  static SavedValue Encode(const std::vector<T>& items) {
    SavedValue::List list;
    for (const T& item : items) list.push_back(SaveCodec<T>::Encode(item));
    return {std::move(list)};
  }
  static std::optional<std::vector<T>> Decode(const SavedValue& saved) {
    const auto* list = std::get_if<SavedValue::List>(&saved.content);
    if (!list) return std::nullopt;
    std::vector<T> items;
    for (const SavedValue& entry : *list) {
      std::optional<T> item = SaveCodec<T>::Decode(entry);
      if (!item) return std::nullopt;
      items.push_back(std::move(*item));
    }
    // An empty list gives an empty vector, which differs from the nothing given for a wrong entry.
    return items;
  }
};

// Vectors, colours and rotations are saved as the list of their components.
template <typename T>
requires std::is_arithmetic_v<typename T::value_type> &&(T::length() > 0) struct SaveCodec<T> {
  using Components = std::vector<typename T::value_type>;

  static SavedValue Encode(const T& value) {
    Components components;
    for (int i = 0; i < T::length(); ++i) components.push_back(value[i]);
    return SaveCodec<Components>::Encode(components);
  }
  static std::optional<T> Decode(const SavedValue& saved) {
    const std::optional<Components> components = SaveCodec<Components>::Decode(saved);
    // The count must match exactly: two components are no `Vec3`, and the third is not filled in.
    if (!components || std::ssize(*components) != T::length()) return std::nullopt;
    T value{};
    int index = 0;
    for (const auto component : *components) value[index++] = component;
    return value;
  }
};

}  // namespace isles
