#pragma once

#include "engine/core/math.hpp"

namespace isles {

struct Emitter;
class Random;

// Where an emitter's own space lies in the world.
struct EmitterFrame {
  Vec3 ToWorld(const Vec3& point) const { return origin + rotation * point * scale; }

  Vec3 origin;
  Quat rotation;
  float scale = 1.0F;
};

// All that is chosen when a particle is born. Its place, size and colour follow from its age, so
// the simulation only counts time and particles that nobody draws cost next to nothing.
struct Particle {
  // Number `index` of a burst; a burst is spread evenly round the emitter's axis.
  static Particle Spawn(const Emitter& emitter, const EmitterFrame& frame, int index,
                        Random& random);

  // In the world, `seconds` after its birth.
  Vec3 PositionAt(float seconds, const Emitter& emitter, const EmitterFrame& in_frame) const;

  EmitterFrame frame;  // As it was at the birth.
  Vec3 start;
  Vec3 velocity;
  float age = 0.0F;
  float life = 1.0F;
  float size = 1.0F;
  float angle = 0.0F;
  float spin = 0.0F;
};

}  // namespace isles
