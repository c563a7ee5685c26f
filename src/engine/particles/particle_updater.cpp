/*
 * Advances the particle systems, then the trails, in the world's particle phase; the scheduled
 * callback captures `this`, so the updater must not move while the world can run it.
 */
#include "engine/particles/particle_updater.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/particles/trail.hpp"
#include "engine/scene/world.hpp"

namespace isles {

ParticleUpdater::ParticleUpdater(World& world) : random(Random(world.random()).Bits()) {
  world.Schedule(Phase::kParticles, [this](float seconds) {
    systems.ForEach([seconds](ParticleSystem& system) { system.Advance(seconds); });
    trails.ForEach([seconds](Trail& trail) { trail.Advance(seconds); });
  });
}

}  // namespace isles
