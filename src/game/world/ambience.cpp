/*
 * Moves the scenery around the player: the windmill turns with the physics steps, gusts come from
 * an endless routine, and the sky follows in the late frame.
 */
#include "game/world/ambience.hpp"

#include "engine/particles/particle_system.hpp"
#include "game/globals/global_variables.hpp"
#include "game/player/player_character.hpp"

namespace isles {
namespace {

constexpr float kGustIntervalSeconds = 3.0F;
// A gust lies flat, and blows any way.
constexpr float kGustPitch = 90.0F;
constexpr float kGustMaxRoll = 359.0F;

}  // namespace

void WindmillRoll::OnStep() {
  windmill_blade->Rotate({0.0F, 0.0F, -rotate_speed * GlobalVariables::fixed_deltaTime});
}

void WindManager::OnStart() { StartRoutine(Blow()); }

Routine WindManager::Blow() {
  while (true) {
    co_await Seconds(kGustIntervalSeconds);
    // With the default widths, each ground axis lands in 10 to 20 or in -20 to -10, never nearer,
    // while the height is not mirrored and stays above the player.
    const Vec3 offset{GetRandomInRanges(min_width, max_width),
                      random().Range(min_height, max_height),
                      GetRandomInRanges(min_width, max_width)};
    Transform& wind = wind_particle->transform();
    wind.SetLocalPosition(player->transform().position() + offset);
    wind.SetLocalEuler({kGustPitch, 0.0F, GetRandomInRanges(0.0F, kGustMaxRoll)});
    wind_particle->Play();
  }
}

float WindManager::GetRandomInRanges(float min, float max) {
  return random().Value() < 0.5F ? random().Range(-max, -min) : random().Range(min, max);
}

void SkySphere::OnLateFrame() {
  // Copies local to local, so the two centres meet as long as both parents share one frame.
  transform().SetLocalPosition(player->transform().local_position());
}

}  // namespace isles
