#pragma once

namespace isles {

class DontDestroyGameManager;
class World;

// The spotlight and the hand, joined to the controls that the two tutorials teach. After the stat
// panel, the shops and the popups.
void BuildTutorials(World& world, DontDestroyGameManager& hub);

}  // namespace isles
