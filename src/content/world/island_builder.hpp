#pragma once

#include "content/world/islands.hpp"
#include "engine/core/data.hpp"

namespace isles {

class TreeManager;
struct Model;

// What every island is set in.
struct IslandSetting {
  DataNode data;
  Sea& sea;
  TreeManager& trees;
};

// Makes an island from its model, whose nodes docs/content.md describes, and starts to bake its
// navigation mesh.
Island BuildIsland(Object& parent, const Model& model, const IslandSetting& setting);

}  // namespace isles
