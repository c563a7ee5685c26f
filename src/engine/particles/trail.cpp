/*
 * Draws the ribbon that a swung object leaves behind. `Advance` records where the base and tip are
 * in each frame, together with a strength drawn from the tip's speed, and drops samples past their
 * lifetime. `Emit` runs a smooth curve through the samples with `Between` and hands the rungs to
 * the shared geometry, which it flushes without a texture.
 */
#include "engine/particles/trail.hpp"

#include <glm/gtx/spline.hpp>

#include "engine/particles/particle_updater.hpp"
#include "engine/scene/world.hpp"

namespace isles {
namespace {

// Rungs between two frames' samples, so that a quick swing is still a round arc.
constexpr int kRungsPerSample = 4;
constexpr std::size_t kUsualSamples = 32;

}  // namespace

void Trail::Advance(float seconds) {
  // The speed below is divided by this time.
  if (seconds <= 0.0F) return;
  const Vec3 world_tip = transform().TransformPoint(tip);
  // Measured in the wielder's own space, so that walking or turning does not count as a swing.
  const Vec3 swung = wielder ? wielder->transform().InverseTransformPoint(world_tip) : world_tip;
  // Without samples `last_tip_` is unset or left from an earlier use, so the first sample gets no
  // speed.
  const float speed = samples_.empty() ? 0.0F : glm::distance(swung, last_tip_) / seconds;
  last_tip_ = swung;

  for (Sample& sample : samples_) sample.age += seconds;
  std::erase_if(samples_, [this](const Sample& sample) { return sample.age > lifetime; });
  // The strength is 0 at `least_speed` and 1 at twice that: with a least speed of 4, a speed of 6
  // gives 0.5.
  samples_.push_back({transform().TransformPoint(base), world_tip, 0.0F,
                      InverseLerp(least_speed, 2.0F * least_speed, speed)});
}

void Trail::Emit(const View& /*view*/, BatchSink& sink) const {
  // This also holds for an empty list, which keeps `size() - 1` below from wrapping round.
  if (std::ranges::all_of(samples_, [](const Sample& s) { return s.strength == 0.0F; })) return;
  ParticleGeometry& geometry = world().Get<ParticleUpdater>().geometry;
  const int rungs = static_cast<int>(samples_.size() - 1) * kRungsPerSample;
  for (int rung = 0; rung <= rungs; ++rung) {
    // With 3 samples the rungs run from 0 to 8. Rung 5 lies a quarter of the way from sample 1 to
    // sample 2, and rung 8 falls exactly on the last sample.
    const Sample sample = Between(static_cast<std::size_t>(rung / kRungsPerSample),
                                  static_cast<float>(rung % kRungsPerSample) / kRungsPerSample);
    const float youth = 1.0F - sample.age / lifetime;
    // The edge keeps its full opacity for the first half of its life and then fades: at a youth of
    // 0.25 it is at half.
    const Color edge = color * Color(1.0F, 1.0F, 1.0F, Clamp01(2.0F * youth) * sample.strength);
    // It narrows toward the tip as it ages, and is clear along its inner side.
    geometry.AddRung({Lerp(sample.tip, sample.base, youth), {}, Color32(0), glow},
                     {sample.tip, {}, ToColor32(edge), glow}, rung == 0);
  }
  geometry.Flush(nullptr, sink);
}

void Trail::OnEnable() {
  BatchRenderer::OnEnable();
  world().Get<ParticleUpdater>().trails.Add(*this);
  samples_.reserve(kUsualSamples);
}

void Trail::OnDisable() {
  BatchRenderer::OnDisable();
  world().Get<ParticleUpdater>().trails.Remove(*this);
  samples_.clear();
}

Trail::Sample Trail::Between(std::size_t index, float share) const {
  const std::size_t last = samples_.size() - 1;
  // The spline needs a neighbour on either side of the segment; at the ends of the trail the
  // outermost sample stands in for the one that is absent.
  const Sample& before = samples_[index == 0 ? 0 : index - 1];
  const Sample& from = samples_[index];
  const Sample& to = samples_[std::min(index + 1, last)];
  const Sample& after = samples_[std::min(index + 2, last)];
  return {glm::catmullRom(before.base, from.base, to.base, after.base, share),
          glm::catmullRom(before.tip, from.tip, to.tip, after.tip, share),
          Lerp(from.age, to.age, share), Lerp(from.strength, to.strength, share)};
}

}  // namespace isles
