#pragma once

#include <string>

namespace isles {

class AnimatorController;

// A named set of animations that an entity wears: its normal one, or a drawn weapon's.
struct CharacterControllerScriptBase {
  // "CC_NormalHuman", "CC_Hand", "CC_OneHandSword" or "CC_TwoHandSword".
  std::string name;
  const AnimatorController* _animatorController = nullptr;

  const AnimatorController& GetAnimatorController() const { return *_animatorController; }
};

}  // namespace isles
