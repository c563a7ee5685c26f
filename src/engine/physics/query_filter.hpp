#pragma once

#include "engine/scene/layer.hpp"

namespace isles {

class Collider;
class Object;

enum class Triggers { kIgnore, kInclude };

// Which of the enabled colliders a query sees: `{mask}` or `{mask, Triggers::kInclude}`.
struct QueryFilter {
  LayerMask layers = kAllLayers;
  Triggers triggers = Triggers::kIgnore;
  // Colliders on this object and below it are passed over.
  const Object* ignored = nullptr;

  bool Accepts(const Collider& collider) const;
};

}  // namespace isles
