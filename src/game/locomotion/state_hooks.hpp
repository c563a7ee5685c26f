#pragma once

namespace isles {

class AnimatorHooks;

// The hooks that the characters' controllers put on their states. To be done before one is loaded.
void RegisterLocomotionHooks(AnimatorHooks& hooks);

}  // namespace isles
