#pragma once

#include <string>

namespace isles {

struct AnimatorController;

// A named set of animations that an entity wears: its normal one, or a drawn weapon's.
struct CharacterControllerScriptBase {
  std::string name;
  const AnimatorController* _animatorController = nullptr;

  const AnimatorController& GetAnimatorController() const { return *_animatorController; }
};

}  // namespace isles
