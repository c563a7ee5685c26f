#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

// Endless motions that draw the eye.
namespace isles {

// Keeps one tween going until the component is destroyed.
class LoopEffect : public Component {
 protected:
  void Play(const Tween& tween, Tween::Loop loop);

 private:
  void OnDestroy() override { tween_.Kill(); }

  Tween tween_;
};

// Pulses.
class BiggerSmallerLoop final : public LoopEffect {
 public:
  float duration = 0.7F;
  float scaleFactor = 1.2F;
  float delayStartTime = 0.0F;

  void StartLoop();

 private:
  void OnStart() override { StartLoop(); }
};

// Bobs its rectangle along the direction `angle` degrees above +x.
class MoveUpDown final : public LoopEffect {
 public:
  float duration = 0.7F;
  float angle = 30.0F;
  float distance = 50.0F;

 private:
  void OnStart() override;
};

// Spins about z.
class RotatingStayLoop final : public LoopEffect {
 public:
  float rotationAmount = 360.0F;
  float duration = 2.0F;
  float delay = 0.0F;

 private:
  void OnStart() override;
};

}  // namespace isles
