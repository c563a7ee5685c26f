#pragma once

#include <string_view>
#include <vector>

#include "engine/core/handlers.hpp"
#include "engine/particles/particle.hpp"
#include "engine/render/drawable.hpp"

namespace isles {

struct Effect;

// Plays one effect at its object, in game time. Hiding it drops its particles without a notice.
class ParticleSystem : public BatchRenderer {
 public:
  explicit ParticleSystem(const Effect& effect);

  // Starts a cycle of emission, beside any particles that still fly; a looping system that is
  // emitting just goes on. The first particles appear later in the frame, wherever the object is
  // by then. Does nothing unless the system is live.
  void Play();
  // Emits no more; the particles live out their time.
  void Stop() { emitting_ = false; }

  // From `Play` until emission is over and the last particle has gone.
  bool playing() const { return playing_; }
  std::size_t particle_count() const;

  // Called by the particle updater.
  void Advance(float seconds);
  void Emit(const View& view, BatchSink& sink) const override;

  // Whether it plays each time it becomes live.
  bool play_on_enable = true;
  // From the effect. Cleared in mid-cycle, the cycle is the last.
  bool loop;
  // The stop notice: when `playing` ends by itself.
  Handlers<> on_stopped;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void MoveProps();
  EmitterFrame FrameOf(const Emitter& emitter) const;
  // The bursts due in [from, to) of a cycle; the frame ends `left` seconds after `from`.
  void EmitBursts(float from, float to, float left, float frame_seconds);

  const Effect& effect_;
  std::vector<std::vector<Particle>> particles_;  // For each emitter.
  std::vector<Object*> props_;
  Vec3 last_position_{0.0F};
  float cycle_time_ = 0.0F;
  bool playing_ = false;
  bool emitting_ = false;
  bool just_started_ = false;
};

enum class Autoplay { kNo, kYes };

// A new child of `parent`, named `name`, that plays assets/effects/<name>.json: whenever it is
// activated, or only when told to.
ParticleSystem& AddEffect(Object& parent, std::string_view name,
                          Autoplay autoplay = Autoplay::kYes);

}  // namespace isles
