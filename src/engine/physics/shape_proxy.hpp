#pragma once

#include <memory>

#include "engine/physics/shape.hpp"

class btCollisionObject;

namespace isles {

// Bullet's twin of a `Shape`. Changing the shape allocates nothing.
class ShapeProxy {
 public:
  ShapeProxy();
  ~ShapeProxy();

  // True when the form changed, and not just the place.
  bool Set(const Shape& shape);
  // Has no shape before the first `Set`.
  btCollisionObject& object() const;

 private:
  struct Parts;

  void Reshape(const Shape::Form& form);

  std::unique_ptr<Parts> parts_;
};

}  // namespace isles
