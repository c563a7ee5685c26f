#pragma once

#include <vector>

namespace isles {

class DataNode;

// A value over time through keys, level before the first and after the last. With no keys it is 0.
class Curve {
 public:
  struct Key {
    float time = 0.0F;
    float value = 0.0F;

    bool operator==(const Key&) const = default;
  };
  // Smooth passes through every key without overshooting one, and is level at both ends.
  enum class Shape { kLinear, kSmooth };

  Curve() = default;
  // The keys are in order of time.
  explicit Curve(std::vector<Key> keys, Shape shape = Shape::kLinear);

  // A number, [[time, value], ...] or {"smooth": [[time, value], ...]}.
  static Curve Read(const DataNode& data);

  float Evaluate(float time) const;
  const std::vector<Key>& keys() const { return keys_; }
  Shape shape() const { return shape_; }
  bool operator==(const Curve&) const = default;

 private:
  float SlopeAt(std::size_t key) const;

  std::vector<Key> keys_;
  Shape shape_ = Shape::kLinear;
};

}  // namespace isles
