/*
 * Plays an effect by emitting bursts in time, ageing the particles and moving the props. `Play`
 * starts a cycle, the updater calls `Advance` to carry it on, and `Emit` turns the living
 * particles into triangles through the geometry shared in `ParticleUpdater`. `particles_` and
 * `props_` run parallel to the effect's emitters and props, so one index serves both. The system
 * holds the effect by reference, so the effect has to outlive it.
 */
#include "engine/particles/particle_system.hpp"

#include <fmt/format.h>

#include "engine/assets/assets.hpp"
#include "engine/particles/effect.hpp"
#include "engine/particles/particle_updater.hpp"
#include "engine/render/instantiate.hpp"
#include "engine/scene/world.hpp"

namespace isles {
namespace {

// The most particles of one emitter that are alive at once, unless plays overlap.
std::size_t Crowd(const Emitter& emitter, float duration) {
  // An emitter without an interval bursts once a cycle. For 10 particles every 0.5 seconds that
  // live up to 2 seconds, the room is 10 * (2 + 4) = 60.
  const float period = emitter.every > 0.0F ? emitter.every : duration;
  const float longest = std::max(emitter.life.x, emitter.life.y);
  return static_cast<std::size_t>(emitter.count) *
         static_cast<std::size_t>(2 + ToInt(longest / period));
}

// When burst number `burst` is due, or never.
float TimeOfBurst(const Emitter& emitter, int burst) {
  const float time = emitter.delay + static_cast<float>(burst) * emitter.every;
  // Burst 0 exists whatever `until` says. Later ones need an interval and a time before `until`;
  // otherwise the huge time returned ends the caller's loop.
  const bool exists = burst == 0 || (emitter.every > 0.0F && time < emitter.until);
  return exists ? time : std::numeric_limits<float>::max();
}

}  // namespace

ParticleSystem::ParticleSystem(const Effect& effect) : loop(effect.loop), effect_(effect) {
  for (const Emitter& emitter : effect.emitters) {
    // Reserved up front so that the list need not grow in normal play; overlapping plays may still
    // make it grow.
    particles_.emplace_back().reserve(Crowd(emitter, effect.duration));
  }
}

void ParticleSystem::Play() {
  if (!live() || (emitting_ && effect_.loop)) return;
  playing_ = emitting_ = just_started_ = true;
  cycle_time_ = 0.0F;
}

std::size_t ParticleSystem::particle_count() const {
  std::size_t count = 0;
  for (const auto& stream : particles_) count += stream.size();
  return count;
}

void ParticleSystem::Advance(float seconds) {
  if (!playing_ || seconds <= 0.0F) return;
  // Taken at the first advance and not in `Play`, since the object may be moved in between. An old
  // position would smear the first burst along the way from there.
  if (std::exchange(just_started_, false)) last_position_ = transform().position();
  // Ageing comes before emission, because new particles are given their age within this frame and
  // would otherwise be aged twice.
  for (auto& stream : particles_) {
    for (Particle& particle : stream) particle.age += seconds;
    std::erase_if(stream, [](const Particle& particle) { return particle.age >= particle.life; });
  }
  // One frame may cross the end of a cycle. With a duration of 1, a cycle time of 0.9 and a frame
  // of 0.3, the first pass covers 0.9 to 1.0, and a looping system then covers 0 to 0.2.
  for (float left = seconds; emitting_ && left > 0.0F;) {
    const float from = cycle_time_;
    cycle_time_ = std::min(from + left, effect_.duration);
    EmitBursts(from, cycle_time_, left, seconds);
    if (cycle_time_ < effect_.duration) break;
    // Needs the cycle's end time, so it must come before the reset to 0.
    left -= cycle_time_ - from;
    cycle_time_ = 0.0F;
    emitting_ = loop;
  }
  // Updated after the bursts, which measure the object's movement from the old value.
  last_position_ = transform().position();
  MoveProps();
  if (emitting_ || particle_count() > 0) return;
  // Cleared before the notice, so that a handler may call `Play` again without having its start
  // undone.
  playing_ = false;
  on_stopped.Invoke();
}

void ParticleSystem::EmitBursts(float from, float to, float left, float frame_seconds) {
  Random& source = world().Get<ParticleUpdater>().random;
  for (std::size_t i = 0; i < particles_.size(); ++i) {
    const Emitter& emitter = effect_.emitters[i];
    // Starts near `from` instead of walking through the whole cycle's bursts. With a delay of 0.5,
    // an interval of 0.25 and `from` at 1.0, that is burst 2. Before the delay is over the
    // quotient is negative, hence the 0.
    int burst =
        emitter.every > 0.0F ? std::max(0, ToInt((from - emitter.delay) / emitter.every)) : 0;
    for (float time = 0.0F; (time = TimeOfBurst(emitter, burst)) < to; ++burst) {
      // A burst at exactly `to` is left for the next call, where it equals `from`, so it is
      // neither lost nor emitted twice.
      if (time < from) continue;
      // Born in mid-frame, where the object then was: a fast one leaves an unbroken trail.
      const float age = left - (time - from);
      EmitterFrame frame = FrameOf(emitter);
      // Steps back along the frame's movement by the age's share of it. In a frame of 0.1 seconds,
      // a burst 0.04 after the start has an age of 0.06 and is set back by 60 percent.
      frame.origin += (last_position_ - transform().position()) * (age / frame_seconds);
      for (int index = 0; index < emitter.count; ++index) {
        particles_[i].emplace_back(Particle::Spawn(emitter, frame, index, source)).age = age;
      }
    }
  }
}

void ParticleSystem::Emit(const View& view, BatchSink& sink) const {
  if (!playing_) return;
  ParticleGeometry& geometry = world().Get<ParticleUpdater>().geometry;
  for (std::size_t i = 0; i < particles_.size(); ++i) {
    const Emitter& emitter = effect_.emitters[i];
    const EmitterFrame now = FrameOf(emitter);
    for (const Particle& particle : particles_[i]) {
      // A following emitter carries its living particles along with the object; others leave them
      // in the frame of their birth.
      geometry.AddParticle(particle, emitter, emitter.follows ? now : particle.frame, view);
    }
  }
  // One flush for the whole system keeps the emitters in drawing order.
  geometry.Flush(effect_.texture, sink, !effect_.in_front);
}

void ParticleSystem::OnCreate() {
  for (const EffectProp& prop : effect_.props) {
    props_.push_back(&InstantiateModel(*prop.model, object()));
  }
  // Nothing is emitting yet, so this hides the props until the first cycle.
  MoveProps();
}

void ParticleSystem::OnEnable() {
  BatchRenderer::OnEnable();
  world().Get<ParticleUpdater>().systems.Add(*this);
  if (play_on_enable) Play();
}

void ParticleSystem::OnDisable() {
  BatchRenderer::OnDisable();
  world().Get<ParticleUpdater>().systems.Remove(*this);
  playing_ = emitting_ = false;
  for (auto& stream : particles_) stream.clear();
}

void ParticleSystem::MoveProps() {
  for (std::size_t i = 0; i < props_.size(); ++i) {
    const EffectProp& prop = effect_.props[i];
    const Quat turn = FromYaw(prop.spin * cycle_time_);
    props_[i]->SetActive(emitting_ && cycle_time_ < prop.until);
    // The turn swings the offset and tilt round the vertical axis, while the velocity keeps its
    // direction. Both follow from the cycle time, so a new cycle puts the prop back at its start.
    props_[i]->transform().SetLocal(turn * prop.offset + prop.velocity * cycle_time_,
                                    turn * prop.tilt, Vec3(prop.scale));
  }
}

EmitterFrame ParticleSystem::FrameOf(const Emitter& emitter) const {
  // Particles have one scale, taken from the object's height; the absolute value keeps sizes
  // positive on a mirrored object.
  return {transform().TransformPoint(emitter.offset), transform().rotation() * emitter.tilt,
          std::abs(transform().scale().y)};
}

ParticleSystem& AddEffect(Object& parent, std::string_view name, Autoplay autoplay) {
  // Captures the arguments by reference, so the prefab must not be kept beyond this call.
  const Prefab<ParticleSystem> prefab = [&](Object& holder) -> ParticleSystem& {
    const auto& effect =
        holder.world().Get<Assets>().Get<Effect>(fmt::format("effects/{}.json", name));
    auto& system = holder.AddChild(std::string(name)).Add<ParticleSystem>(effect);
    system.play_on_enable = autoplay == Autoplay::kYes;
    return system;
  };
  return parent.world().Instantiate(prefab, parent);
}

}  // namespace isles
