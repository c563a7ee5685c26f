#pragma once

#include "engine/core/random.hpp"
#include "engine/particles/particle_geometry.hpp"
#include "engine/scene/roster.hpp"

namespace isles {

class ParticleSystem;
class Trail;
class World;

// The system that advances the live particle systems and trails, and holds what they share.
struct ParticleUpdater {
  explicit ParticleUpdater(World& world);

  Roster<ParticleSystem> systems;
  Roster<Trail> trails;
  // Seeded from the world's source but apart from it: retouching an effect never changes a fight.
  Random random;
  ParticleGeometry geometry;
};

}  // namespace isles
