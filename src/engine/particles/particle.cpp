/*
 * Decides a particle's random traits at birth and computes its position from its age alone.
 * `Spawn` makes the draws in the emitter's own space, and `PositionAt` evaluates the motion in
 * closed form, so no position is carried from frame to frame.
 */
#include "engine/particles/particle.hpp"

#include "engine/core/random.hpp"
#include "engine/particles/effect.hpp"

namespace isles {

Particle Particle::Spawn(const Emitter& emitter, const EmitterFrame& frame, int index,
                         Random& random) {
  const auto pick = [&random](const Vec2& range) { return Lerp(range.x, range.y, random.Value()); };
  // Each index gets its own slice of the circle and a random place in it. With a count of 4, index
  // 1 and a draw of 0.5, the angle is 1.5 / 4 of a turn, or 135 degrees.
  const float around =
      2.0F * kPi * (static_cast<float>(index) + random.Value()) / static_cast<float>(emitter.count);
  // Picking the cosine instead of the angle spreads directions evenly over the sphere; picking the
  // angle would crowd them at the poles.
  const float up = pick(glm::cos(emitter.spread * kDegreesToRadians));
  // Rounding could push the difference slightly below 0, and the root would then be NaN.
  const float out = std::sqrt(std::max(0.0F, 1.0F - up * up));
  const Vec3 direction(out * std::sin(around), up, out * std::cos(around));
  const Vec3 in_box{random.Value() - 0.5F, random.Value() - 0.5F, random.Value() - 0.5F};
  return {.frame = frame,
          .start = direction * pick(emitter.radius) + in_box * emitter.box,
          .velocity = direction * pick(emitter.speed) + emitter.velocity,
          .life = pick(emitter.life),
          .size = pick(emitter.size),
          .angle = pick(emitter.angle),
          .spin = pick(emitter.spin)};
}

Vec3 Particle::PositionAt(float seconds, const Emitter& emitter,
                          const EmitterFrame& in_frame) const {
  // The integral of a speed that decays exponentially. With a drag of 2 the particle never gets
  // further than half its velocity; without drag the formula would divide by 0.
  const float coasted =
      emitter.drag > 0.0F ? (1.0F - std::exp(-emitter.drag * seconds)) / emitter.drag : seconds;
  Vec3 local = start + velocity * coasted;
  if (emitter.orbit != 0.0F) local = FromYaw(emitter.orbit * seconds) * local;
  // Gravity is added after the change to world space, so it pulls straight down however the
  // emitter is tilted.
  return in_frame.ToWorld(local) +
         kDown * (0.5F * emitter.gravity * seconds * seconds * in_frame.scale);
}

}  // namespace isles
