#pragma once

#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/batch.hpp"

namespace isles {

struct Emitter;
struct EmitterFrame;
struct Particle;
struct View;

// Turns particles and trails into triangles. Its buffers are used again and again.
class ParticleGeometry {
 public:
  // Adds nothing for a particle that is out of view.
  void AddParticle(const Particle& particle, const Emitter& emitter, const EmitterFrame& frame,
                   const View& view);
  // One rung of a strip, joined to the last rung unless it is the `first`.
  void AddRung(const BatchVertex& low, const BatchVertex& high, bool first);
  // Hands over what was added and starts afresh.
  void Flush(const Texture* texture, BatchSink& sink, bool depth_test = true);

 private:
  // `center` gives the place, the colour and the glow.
  void AddQuad(const BatchVertex& center, const Vec3& right, const Vec3& up, const Rect& sprite);
  void AddTube(const BatchVertex& foot, const Quat& rotation, Vec2 size, float flare,
               const Rect& sprite);

  std::vector<BatchVertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace isles
