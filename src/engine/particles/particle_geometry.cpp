/*
 * Builds the triangles of particles and trails in two shared buffers. `AddParticle` sizes, culls
 * and colours a particle, then lays it out as a quad or a tube, and both of these are made of
 * rungs that `AddRung` joins into strips. Trails call `AddRung` directly. `Flush` draws what has
 * gathered and empties the buffers, so whoever adds geometry must flush before another user with a
 * different texture begins.
 */
#include "engine/particles/particle_geometry.hpp"

#include "engine/particles/effect.hpp"
#include "engine/particles/particle.hpp"
#include "engine/render/view.hpp"

namespace isles {
namespace {

constexpr int kTubeSides = 24;
// A particle's heading is where it will be this much later.
constexpr float kLookAheadSeconds = 0.01F;
// Billboards are drawn this share of their size nearer, so that they cut into things less.
constexpr float kPullToEye = 0.35F;
// Billboards fade between these distances, in their own sizes, rather than blind the camera.
constexpr Vec2 kFadeNearEye{0.8F, 1.8F};

// Spreads the values evenly over the life and blends the two nearest. With 3 values and a share of
// 0.75, the place is 1.5, halfway between the second and the third. The list must not be empty, or
// `size() - 1` would wrap round.
template <typename T>
T OverLife(const std::vector<T>& values, float share) {
  const float place = Clamp01(share) * static_cast<float>(values.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  // At a share of 1 `before` is already the last value, so the index after it is held back to stay
  // inside the list.
  return Lerp(values[before], values[std::min(before + 1, values.size() - 1)],
              place - static_cast<float>(before));
}

// The direction on the screen, as (right, up), in which a billboard's top points.
Vec2 TopOf(const Particle& particle, const Emitter& emitter, const EmitterFrame& frame,
           const Vec3& position, const View& view) {
  if (emitter.facing == Emitter::Facing::kVelocity) {
    const Vec3 later = particle.PositionAt(particle.age + kLookAheadSeconds, emitter, frame);
    // Takes out the part of the motion along the line of sight, leaving what shows on the screen.
    const Vec3 heading =
        ProjectOnPlane(Normalized(later - position), Normalized(position - view.eye));
    const Vec2 top = Normalized(Vec2(glm::dot(heading, view.right), glm::dot(heading, view.up)));
    // A particle that stands still or flies straight along the line of sight has no direction on
    // the screen, and falls back to its angle.
    if (top != Vec2(0.0F)) return top;
  }
  // An angle of 0 gives (0, 1), upright, and 90 degrees gives (1, 0), so growing angles turn the
  // top clockwise.
  const float angle = (particle.angle + particle.spin * particle.age) * kDegreesToRadians;
  return {std::sin(angle), std::cos(angle)};
}

}  // namespace

void ParticleGeometry::AddParticle(const Particle& particle, const Emitter& emitter,
                                   const EmitterFrame& frame, const View& view) {
  const float share = particle.age / particle.life;
  Vec2 size = particle.size * frame.scale *
              Vec2(OverLife(emitter.grow, share), OverLife(emitter.rise, share) * emitter.aspect);
  const Vec3 position = particle.PositionAt(particle.age, emitter, frame);
  // The radius is generous: the width at its widest flare plus the height, which covers a tube
  // that stands on the position as well as a quad centred on it.
  if (!view.Sees(position, size.x * std::max(emitter.flare, 1.0F) + size.y)) return;
  Color color = OverLife(emitter.colors, share);

  if (emitter.facing == Emitter::Facing::kFlat || emitter.facing == Emitter::Facing::kTube) {
    const Quat rotation = frame.rotation * FromYaw(particle.angle + particle.spin * particle.age);
    const BatchVertex center{position, {}, ToColor32(color), emitter.glow};
    // Sprites are painted turning clockwise.
    Rect sprite = emitter.sprite;
    // Swapping the two sides mirrors the sprite, so that one spinning the other way still seems
    // painted along its motion.
    if (particle.spin < 0.0F) std::swap(sprite.min.x, sprite.max.x);
    if (emitter.facing == Emitter::Facing::kTube) {
      AddTube(center, rotation, size, emitter.flare, sprite);
    } else {
      AddQuad(center, rotation * kRight * size.x, rotation * kForward * size.y, sprite);
    }
    return;
  }
  const float distance = glm::distance(position, view.eye);
  // A billboard 2 wide is clear at a distance of 1.6 and has its full colour at 3.6.
  color.a *= InverseLerp(kFadeNearEye.x * size.x, kFadeNearEye.y * size.x, distance);
  // Besides saving work, this keeps billboards very close to the eye from the division by
  // `distance` below.
  if (color.a <= 0.0F) return;
  const float pull = kPullToEye * size.x / distance;
  const Vec2 top = TopOf(particle, emitter, frame, position, view);
  // Shrinks by the same share as the approach, so the size on the screen stays the same. A width
  // of 2 at distance 10 gives a pull of 0.07: the quad moves 0.7 nearer and shrinks to 0.93.
  size *= 1.0F - pull;
  AddQuad({Lerp(position, view.eye, pull), {}, ToColor32(color), emitter.glow},
          (view.right * top.y - view.up * top.x) * size.x,
          (view.right * top.x + view.up * top.y) * size.y, emitter.sprite);
}

void ParticleGeometry::AddRung(const BatchVertex& low, const BatchVertex& high, bool first) {
  // Taken before the insertion, so it is the index of `low`, and the last rung sits at `index - 2`
  // and `index - 1`. The second rung of a fresh buffer gives the triangles 0, 1, 2 and 1, 3, 2.
  const auto index = static_cast<std::uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), {low, high});
  // The first rung adds no triangles, which keeps separate strips in the same buffer apart.
  if (first) return;
  indices_.insert(indices_.end(), {index - 2, index - 1, index, index - 1, index + 1, index});
}

void ParticleGeometry::Flush(const Texture* texture, BatchSink& sink, bool depth_test) {
  sink.Draw({texture, vertices_, indices_, depth_test});
  // Clearing a vector keeps its capacity, so later frames can fill the buffers without allocating.
  vertices_.clear();
  indices_.clear();
}

void ParticleGeometry::AddQuad(const BatchVertex& center, const Vec3& right, const Vec3& up,
                               const Rect& sprite) {
  // Two rungs, the left edge and the right edge. `right` and `up` span the full width and height,
  // hence the halves.
  for (const float across : {0.0F, 1.0F}) {
    const Vec3 middle = center.position + right * (across - 0.5F);
    const float u = Lerp(sprite.min.x, sprite.max.x, across);
    AddRung({middle - up * 0.5F, {u, sprite.min.y}, center.color, center.glow},
            {middle + up * 0.5F, {u, sprite.max.y}, center.color, center.glow}, across == 0.0F);
  }
}

void ParticleGeometry::AddTube(const BatchVertex& foot, const Quat& rotation, Vec2 size,
                               float flare, const Rect& sprite) {
  const Vec3 top = foot.position + rotation * kUp * size.y;
  // One rung more than there are sides: the last lies on the first, but needs the sprite's other
  // edge as its texture coordinate.
  for (int side = 0; side <= kTubeSides; ++side) {
    // The seam is behind, and the sprite runs clockwise as seen from above.
    const float across = static_cast<float>(side) / kTubeSides;
    const float angle = 2.0F * kPi * (across - 0.5F);
    // The width is a diameter, so half of it is the radius. The flare scales the upper ring alone.
    const Vec3 out = rotation * Vec3(std::sin(angle), 0.0F, std::cos(angle)) * (0.5F * size.x);
    const float u = Lerp(sprite.min.x, sprite.max.x, across);
    AddRung({foot.position + out, {u, sprite.min.y}, foot.color, foot.glow},
            {top + out * flare, {u, sprite.max.y}, foot.color, foot.glow}, side == 0);
  }
}

}  // namespace isles
