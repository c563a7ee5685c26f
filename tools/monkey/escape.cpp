#include "escape.hpp"

#include <fmt/format.h>

#include "antics.hpp"
#include "game/player/player_character.hpp"
#include "round.hpp"

namespace isles::monkey {
namespace {

// Enough for a tutorial, or for an ad and a death to get in the way.
constexpr int kAttempts = 60;
constexpr float kAttemptSeconds = 0.5F;
constexpr float kWalk = 2.0F;
constexpr int kAttackFinger = 0;

// Presses one thing that stands between the player and the open world. False when nothing does.
bool ClearTheWay(Round& round) {
  const std::vector<app::Control> controls = round.fingers().Controls();
  const bool running = !round.world().paused() && round.world().clock().time_scale() > 0.0F;
  if (running && app::FindControl(controls, "move_stick") != nullptr &&
      app::FindControl(controls, "jump") != nullptr) {
    return false;
  }
  const app::Control* way_out = controls.empty() ? nullptr : &round.Pick(controls);
  for (const char* name : {"boat_out", "close", "ad_close"}) {
    if (const app::Control* control = app::FindControl(controls, name)) way_out = control;
  }
  if (way_out != nullptr) round.fingers().TapAt(way_out->point);
  round.game().StepSeconds(kAttemptSeconds);
  return true;
}

bool Walks(Round& round) {
  const Transform& place = round.player().transform();
  const Vec3 start = place.position();
  round.fingers().SteerAlong(FromYaw(round.random().Range(0.0F, 360.0F)) * kForward);
  round.fingers().Tap("jump");
  const bool walked = round.game().StepUntil(
      [&] { return glm::length(Flat(place.position() - start)) > kWalk; }, 3 * kAttemptSeconds);
  round.fingers().ReleaseStick();
  return walked;
}

bool Attacks(Round& round) {
  const PlayerCharacter& player = round.player();
  // A swimmer has no attack, and neither has a player who has put every weapon in the bag.
  if (player.InWater) return true;
  if (player.Entity_weaponHolding == nullptr) {
    const auto draw = [&round](const char* slot) { return round.fingers().Tap(slot); };
    const bool has_weapon =
        std::ranges::any_of(std::array{"weapon_1", "weapon_2", "weapon_3"}, draw);
    round.game().StepSeconds(kAttemptSeconds);
    if (!has_weapon) return true;
  }
  const auto attacking = [&player] { return player.Entity_SBOP_Playing != nullptr; };
  const std::optional<app::Control> attack = round.fingers().Find("normal_attack");
  if (!attack || !round.game().StepUntil(std::not_fn(attacking), kAttemptSeconds)) return false;
  // A cast, such as the spin fruit's, lasts only as long as its finger: a tap may end it before
  // it shows.
  round.fingers().Down(kAttackFinger, attack->point);
  const bool attacked = round.game().StepUntil(attacking, kAttemptSeconds);
  round.fingers().Up(kAttackFinger, attack->point);
  round.game().Step();
  return attacked;
}

void Prove(Round& round, bool (*can)(Round&), std::string_view what) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (!ClearTheWay(round) && can(round)) return;
  }
  std::vector<std::string> names;
  for (const app::Control& control : round.fingers().Controls()) names.push_back(control.name);
  round.Report(fmt::format("the player cannot {}; the time scale is {} and the controls are [{}]",
                           what, round.world().clock().time_scale(), fmt::join(names, " ")));
  round.ThrowIfFaulty();
}

}  // namespace

void ProveEscape(Round& round) {
  LiftAllFingers(round);
  Prove(round, Walks, "walk");
  Prove(round, Attacks, "attack");
  ++round.tally().escapes;
}

}  // namespace isles::monkey
