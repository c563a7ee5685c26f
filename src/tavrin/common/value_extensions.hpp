/*
 * Stateless helpers that are defined in the header, most of them one expression long. They return
 * a new value and leave their argument as it was, except Swap, which changes the list in place.
 * Empty lists and a zero divisor have defined answers here, so callers need not test for them
 * first.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"

// Small helpers on lists, numbers and vectors. Each takes the value that it extends first.
namespace isles::tavrin {

namespace ListExtensions {

template <std::ranges::input_range List>
std::vector<std::ranges::range_value_t<List>> Clone(const List& list) {
  return {std::ranges::begin(list), std::ranges::end(list)};
}

template <std::ranges::forward_range List>
bool IsNullOrEmpty(const List* list) {
  return list == nullptr || std::ranges::empty(*list);
}

template <typename T>
void Swap(std::vector<T>& list, std::size_t index_a, std::size_t index_b) {
  using std::swap;
  // Both indexes are checked before anything moves, so a bad one throws and leaves the list
  // unchanged.
  swap(list.at(index_a), list.at(index_b));
}

}  // namespace ListExtensions

namespace EnumeratorExtensions {

// A lazy sequence of what lies between an iterator and its end.
template <std::input_iterator Iterator>
auto ToEnumerable(Iterator next, std::sentinel_for<Iterator> auto end) {
  // Holds only the iterators, so the container behind them must outlive the result.
  return std::ranges::subrange(std::move(next), std::move(end));
}

}  // namespace EnumeratorExtensions

namespace NumberExtensions {

// A fraction, not times 100; 0 of nothing.
constexpr float PercentageOf(int part, int whole) {
  // The casts come before the division: 1 of 4 gives 0.25, where dividing the integers would give
  // 0.
  return whole == 0 ? 0.0F : static_cast<float>(part) / static_cast<float>(whole);
}

// The bound is a floor: 3 with bound 5 gives 5, and 7 stays 7.
template <typename Number>
constexpr Number AtLeast(Number value, Number bound) {
  return std::max(value, bound);
}

// The bound is a ceiling: 7 with bound 5 gives 5, and 3 stays 3.
template <typename Number>
constexpr Number AtMost(Number value, Number bound) {
  return std::min(value, bound);
}

}  // namespace NumberExtensions

namespace MathfExtension {

constexpr double Min(double a, double b) { return std::min(a, b); }
constexpr double Max(double a, double b) { return std::max(a, b); }

// 0 for no values.
constexpr double Min(std::span<const double> values) {
  // The test is needed because std::ranges::min has no defined result for an empty range.
  return values.empty() ? 0.0 : std::ranges::min(values);
}
constexpr double Max(std::span<const double> values) {
  return values.empty() ? 0.0 : std::ranges::max(values);
}

}  // namespace MathfExtension

namespace Vector2Extensions {

inline Vec2 Add(Vec2 v, float x = 0.0F, float y = 0.0F) { return v + Vec2(x, y); }
// An omitted component keeps its old value, while an explicit 0 replaces it.
inline Vec2 With(Vec2 v, std::optional<float> x = {}, std::optional<float> y = {}) {
  return {x.value_or(v.x), y.value_or(v.y)};
}
inline bool InRangeOf(Vec2 a, Vec2 b, float range) {
  // Compares squares to avoid a root, and the edge counts as inside: an offset of (3, 4) with
  // range 5 gives 25 <= 25.
  return glm::dot(a - b, a - b) <= range * range;
}

}  // namespace Vector2Extensions

namespace Vector3Extensions {

inline Vec3 Add(const Vec3& v, float x = 0.0F, float y = 0.0F, float z = 0.0F) {
  return v + Vec3(x, y, z);
}
inline Vec3 With(const Vec3& v, std::optional<float> x = {}, std::optional<float> y = {},
                 std::optional<float> z = {}) {
  return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
}
inline bool InRangeOf(const Vec3& a, const Vec3& b, float range) {
  return LengthSquared(a - b) <= range * range;
}

}  // namespace Vector3Extensions

}  // namespace isles::tavrin
