#pragma once

#include <string_view>

namespace isles {

class Object;
class TreeManager;

TreeManager& BuildTreeManager(Object& parent);

// A tree that breaks, from assets/models/props/<kind>.glb.
Object& BuildTree(Object& parent, std::string_view kind, TreeManager& manager);

}  // namespace isles
