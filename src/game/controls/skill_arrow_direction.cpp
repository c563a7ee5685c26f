#include "game/controls/skill_arrow_direction.hpp"

namespace isles {
namespace {

// Pitched onto the ground, and turned so that its x axis leads.
constexpr float kLieFlat = 90.0F;
constexpr float kQuarterTurn = 90.0F;

}  // namespace

void SkillArrowDirection::ChangeRotation(const Vec3& direction) {
  transform().SetEuler({kLieFlat, YawOf(direction) - kQuarterTurn, 0.0F});
}

void SkillArrowDirection::ForwardRotation() {
  transform().SetLocalEuler({kLieFlat, 0.0F, kQuarterTurn});
}

}  // namespace isles
