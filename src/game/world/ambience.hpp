#pragma once

#include "engine/scene/component.hpp"

// The small things that keep the world around the player moving.
namespace isles {

class ParticleSystem;
class PlayerCharacter;

class WindmillRoll final : public Component {
 public:
  Transform* windmill_blade = nullptr;
  // Degrees a second.
  float rotate_speed = 5.0F;

 private:
  void OnStep() override;
};

// Plays a gust every 3 s, somewhere above the player and off to one side.
class WindManager final : public Component {
 public:
  ParticleSystem* wind_particle = nullptr;
  PlayerCharacter* player = nullptr;
  float min_height = 7.0F;
  float max_height = 10.0F;
  // How far off along each ground axis.
  float min_width = 10.0F;
  float max_width = 20.0F;

 private:
  void OnStart() override;
  Routine Blow();
  // In [min, max] or in [-max, -min].
  float GetRandomInRanges(float min, float max);
};

// Keeps the sky dome centred on the player.
class SkySphere final : public Component {
 public:
  PlayerCharacter* player = nullptr;

 private:
  void OnLateFrame() override;
};

}  // namespace isles
