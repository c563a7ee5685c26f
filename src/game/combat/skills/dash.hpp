#pragma once

#include "game/combat/skills/lunge_part.hpp"

namespace isles {

class ParticleSystem;

// The player's dash: along the movement stick, else along its own aim, leading with each foot in
// turn. A jump out of it keeps some of its speed.
class SBOP_Dash final : public LungePart {
 public:
  SBOP_Dash() : LungePart(DamageSide::None, 400.0F) {}

  float bonus_dash_force = 180.0F;
  // Left behind where the dash starts, so they belong to the world and not to the player.
  ParticleSystem* ground_dash_particle = nullptr;
  ParticleSystem* air_dash_particle = nullptr;

 private:
  void PlayAnimation(bool isCrossfade) override;
  void PlayParticle() override { StartRoutine(DelayParticle()); }
  void UseSkill() override;
  void DuringSkill(float deltaTime) override { Advance(deltaTime, true); }
  void EndingSkill(float deltaTime) override { Advance(deltaTime, true); }
  void DoMoretimeAnimation(float deltaTime) override;
  void FullEndSkill() override;
  void ResetSkill() override;
  void StopDashing();
  Routine DelayParticle();

  bool isLeftDash_ = true;
  Impulse bonus_;
};

}  // namespace isles
