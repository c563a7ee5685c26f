/*
 * Reads keys from data and evaluates them by finding the two around a time and interpolating,
 * either straight or along a cubic. `Read` insists on strictly rising times, which keeps the span
 * that `Evaluate` divides by above zero.
 */
#include "engine/core/curve.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/data.hpp"

namespace isles {

Curve::Curve(std::vector<Key> keys, Shape shape) : keys_(std::move(keys)), shape_(shape) {}

Curve Curve::Read(const DataNode& data) {
  // One key is enough for a constant, as times before and after it both give its value.
  if (data.IsNumber()) return Curve({{0.0F, data.As<float>()}});
  const DataNode list = data.IsObject() ? data["smooth"] : data;
  std::vector<Key> keys;
  for (const DataNode& item : list.Items()) {
    const auto key = item.As<Vec2>();
    if (!keys.empty() && key.x <= keys.back().time) item.Fail("keys must be in order of time");
    keys.push_back({key.x, key.y});
  }
  if (keys.empty()) list.Expected("a number or a list of [time, value]");
  return Curve(std::move(keys), data.IsObject() ? Shape::kSmooth : Shape::kLinear);
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0F;
  // Finds the first key later than `time`, so exactly on a key `t` is 0 and the result is that
  // key's value.
  const auto after = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (after == keys_.begin()) return after->value;
  if (after == keys_.end()) return keys_.back().value;

  const auto index = static_cast<std::size_t>(after - keys_.begin());
  const Key& from = keys_[index - 1];
  const float span = after->time - from.time;
  const float t = (time - from.time) / span;
  if (shape_ == Shape::kLinear) return Lerp(from.value, after->value, t);

  const float rest = 1.0F - t;
  // A cubic Hermite: a smooth step between the values, plus a term for the slope at each end.
  // `span` converts slopes per unit of time to the 0 to 1 range of `t`.
  return Lerp(from.value, after->value, t * t * (3.0F - 2.0F * t)) +
         span * t * rest * (rest * SlopeAt(index - 1) - t * SlopeAt(index));
}

// The harmonic mean of the slopes on either side, which keeps the curve from overshooting.
float Curve::SlopeAt(std::size_t key) const {
  if (key == 0 || key + 1 == keys_.size()) return 0.0F;
  const auto slope = [this](std::size_t from) {
    return (keys_[from + 1].value - keys_[from].value) / (keys_[from + 1].time - keys_[from].time);
  };
  const float before = slope(key - 1);
  const float after = slope(key);
  // Slopes 1 and 3 give 6 / 4 = 1.5. At a peak, a dip or beside a flat stretch the product is not
  // positive and the key is level, which also avoids dividing by a sum of zero.
  return before * after > 0.0F ? 2.0F * before * after / (before + after) : 0.0F;
}

}  // namespace isles
