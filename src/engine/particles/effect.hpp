#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace isles {

class Assets;
struct Model;
class Texture;

// The one sheet that every particle is cut from, so that all of them are drawn in one call.
struct ParticleSheet {
  // Loads "effects/sprites.json" and its picture.
  static const ParticleSheet& Of(Assets& assets);
  static ParticleSheet Load(Assets& assets, std::string_view name);

  Rect Cell(std::size_t index) const;

  const Texture* texture = nullptr;
  glm::ivec2 grid{1};
  std::vector<std::string> names;
};

// One stream of alike particles. docs/content.md describes each field. A `Vec2` is a range to
// pick from, and a list is spread evenly over a particle's life.
struct Emitter {
  enum class Facing { kCamera, kVelocity, kFlat, kTube };

  Rect sprite;
  Facing facing = Facing::kCamera;
  bool follows = false;

  float delay = 0.0F;
  float every = 0.0F;
  float until = 0.0F;
  int count = 1;

  Vec3 offset{0.0F};
  Quat tilt = kNoRotation;
  Vec3 box{0.0F};
  Vec2 spread{0.0F, 180.0F};
  Vec2 radius{0.0F};
  Vec2 speed{0.0F};
  Vec3 velocity{0.0F};
  float gravity = 0.0F;
  float drag = 0.0F;
  float orbit = 0.0F;

  Vec2 life{1.0F};
  Vec2 size{1.0F};
  float aspect = 1.0F;
  float flare = 1.0F;
  Vec2 angle{0.0F};
  Vec2 spin{0.0F};
  std::vector<float> grow;
  std::vector<float> rise;
  std::vector<Color> colors;
  float glow = 0.0F;
};

// A model that is part of an effect, such as a thrown blade. It moves anew in each cycle.
struct EffectProp {
  const Model* model = nullptr;
  Vec3 offset{0.0F};
  Quat tilt = kNoRotation;
  float scale = 1.0F;
  Vec3 velocity{0.0F};
  float spin = 0.0F;
  float until = 0.0F;
};

// A particle effect, as a file of assets/effects gives it.
struct Effect {
  // For `Assets::Get`.
  static Effect Load(Assets& assets, std::string_view name);

  const Texture* texture = nullptr;
  float duration = 0.0F;  // Of one cycle of emission.
  bool loop = false;
  bool in_front = false;          // Nothing hides it.
  std::vector<Emitter> emitters;  // In drawing order.
  std::vector<EffectProp> props;
};

}  // namespace isles
