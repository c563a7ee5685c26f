#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace isles {

// Shows an island's land and props while the main camera is near it, and otherwise a likeness of
// a few triangles. This goes by distance, not by streaming: the nearest spawn point changes only a
// few strokes from some shores.
class IslandDetail final : public Component {
 public:
  std::vector<Object*> near_parts;
  Object* likeness = nullptr;
  // From this object, which is at the island's centre.
  float detail_distance = 120.0F;

 private:
  void OnCreate() override;
  void OnLateFrame() override;
};

}  // namespace isles
