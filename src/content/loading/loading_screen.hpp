#pragma once

namespace isles {

class Object;
class World;
namespace tavrin {
class ProgressGroup;
}

// The title picture with a bar that follows `progress`.
void BuildLoadingScreen(World& world, tavrin::ProgressGroup& progress);
// Makes the root `cover` the same picture, over everything of the game's own.
void DressLoadingCover(Object& cover);

}  // namespace isles
