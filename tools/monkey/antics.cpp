/*
 * Holds the things the monkey can do and chooses among them by weight. An antic acts through the
 * round it is given: fingers for touches, game steps for time, and the round's random numbers for
 * choices. Those that need a person, an enemy or a boat move the player there first, then go on
 * only if that worked. Some end with a finger or the stick still down, so an antic must expect to
 * start from whatever the last one left.
 */
#include "antics.hpp"

#include <algorithm>

#include "app/harness/game_state.hpp"
#include "engine/input/screen.hpp"
#include "game/boat/boarding_point.hpp"
#include "game/player/player_character.hpp"
#include "round.hpp"

namespace isles::monkey {
namespace {

using Entity = app::GameState::Entity;

constexpr int kFingers = 4;
constexpr int kSecond = app::Harness::kFramesPerSecond;
constexpr float kDragPixels = 250.0F;
// Repeats act as weights: four of the nine entries are the normal attack.
constexpr std::array kFightButtons{"normal_attack", "normal_attack", "normal_attack",
                                   "normal_attack", "skill_1",       "skill_2",
                                   "dash",          "jump",          "lock"};
constexpr std::array kHotbar{"weapon_1", "weapon_2", "weapon_3"};

void Wait(Round& round, int most_frames) {
  // The range leaves out its upper bound, so the wait is from 1 to most_frames and at least one
  // frame passes.
  round.game().Step(round.random().Range(1, most_frames + 1));
}

int AnyFinger(Round& round) { return round.random().Range(0, kFingers); }

Vec2 AnyPoint(Round& round) {
  return Vec2{round.random().Value(), round.random().Value()} * round.world().Get<Screen>().size();
}

// On a control, mostly.
Vec2 AnyTarget(Round& round) {
  const std::vector<app::Control> controls = round.fingers().Controls();
  if (controls.empty() || round.Chance(0.1F)) return AnyPoint(round);
  // Counted when the target is chosen, so holds, drags and each finger of a mash count as presses
  // too.
  ++round.tally().presses;
  return round.Pick(controls).point;
}

void Tap(Round& round, std::string_view name) {
  if (round.fingers().Tap(name)) ++round.tally().presses;
}

// Any one of each name, where there is one.
void TapInTurn(Round& round, std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    // Read afresh for each name, because the tap before may have opened the screen that holds this
    // one. A name that is not there is skipped and costs no time.
    std::vector<app::Control> controls = round.fingers().Controls();
    std::erase_if(controls, [name](const app::Control& control) { return control.name != name; });
    if (controls.empty()) continue;
    round.fingers().TapAt(round.Pick(controls).point);
    ++round.tally().presses;
    round.game().Step(kSecond / 2);
  }
}

// Puts the player before one of these, unless they are aboard or there is none.
std::optional<Entity> GoTo(Round& round, std::initializer_list<std::string_view> kinds) {
  TapInTurn(round, {"ad_close", "close"});
  app::GameState state = app::ReadGameState(round.world());
  std::erase_if(state.entities, [kinds](const Entity& entity) {
    return std::ranges::count(kinds, entity.kind) == 0;
  });
  if (state.entities.empty() || state.player.aboard || round.world().paused()) return std::nullopt;
  const Entity& chosen = round.Pick(state.entities);
  round.fingers().ReleaseStick();
  // From above, so as to end up inside nothing.
  constexpr Vec3 kBefore{0.6F, 1.5F, -1.2F};
  // The offset turns with the camera, so the player lands on the same side of the target as seen
  // on the screen, whichever way the camera faces.
  round.game().PlacePlayer(chosen.position + FromYaw(state.camera_yaw) * kBefore);
  round.game().Step(kSecond);
  // The target may have moved or vanished during that second, so it is looked up again by
  // identity. Callers get its present place, or nothing.
  const std::vector<Entity> now = app::ReadGameState(round.world()).entities;
  const auto found = std::ranges::find(now, chosen.object, &Entity::object);
  return found != now.end() ? std::optional(*found) : std::nullopt;
}

void Press(Round& round) {
  round.fingers().TapAt(AnyTarget(round), round.random().Range(1, 6));
  Wait(round, kSecond / 2);
}

// Goes through whatever screen is open, slow to close it.
void Browse(Round& round) {
  for (int presses = round.random().Range(3, 16); presses > 0; --presses) {
    const std::vector<app::Control> controls = round.fingers().Controls();
    // No frame runs on this path, nor when a close button is passed over, so both use up a try
    // without any game time.
    if (controls.empty()) continue;
    const app::Control& control = round.Pick(controls);
    if (control.name.ends_with("close") && round.Chance(0.7F)) continue;
    round.fingers().TapAt(control.point);
    ++round.tally().presses;
    Wait(round, kSecond);
  }
}

// Several fingers land together, and lift together or nearly.
void Mash(Round& round) {
  std::vector<Vec2> points(round.random().Range(2, kFingers + 1));
  // All targets are chosen before the first finger lands, and no frame runs between the landings,
  // so the game gets them together.
  for (Vec2& point : points) point = AnyTarget(round);
  for (int i = 0; i < std::ssize(points); ++i) round.fingers().Down(i, points[i]);
  Wait(round, 4);
  for (int i = 0; i < std::ssize(points); ++i) {
    round.fingers().Up(i, points[i]);
    if (round.Chance(0.3F)) Wait(round, 10);
  }
  Wait(round, 10);
}

void Hammer(Round& round) {
  const Vec2 point = AnyTarget(round);
  for (int taps = round.random().Range(2, 8); taps > 0; --taps) round.fingers().TapAt(point, 1);
}

void Hold(Round& round) {
  const int finger = AnyFinger(round);
  round.fingers().Down(finger, AnyTarget(round));
  // The finger stays down on purpose of the next antics, which then play with one finger already
  // held.
  Wait(round, kSecond);
}

void Drag(Round& round) {
  const Vec2 from = round.Chance(0.5F) ? AnyTarget(round) : AnyPoint(round);
  const Vec2 to = from + round.random().InsideUnitCircle() * kDragPixels;
  round.fingers().Drag(from, to, round.random().Range(1, kSecond / 2));
}

void Pinch(Round& round) {
  const Vec2 centre = AnyPoint(round);
  Vec2 half = round.random().InsideUnitCircle() * kDragPixels;
  const float growth = round.random().Range(0.8F, 1.1F);
  round.fingers().Down(0, centre + half);
  round.fingers().Down(1, centre - half);
  for (int frames = round.random().Range(2, 20); frames > 0; --frames) {
    round.game().Step();
    // Growth compounds with each frame. Over the longest run of 19 frames, 1.1 spreads the fingers
    // about sixfold, while 0.8 brings them almost together.
    half *= growth;
    round.fingers().Move(0, centre + half);
    round.fingers().Move(1, centre - half);
  }
  LiftAllFingers(round);
}

void Run(Round& round) {
  round.fingers().PushStick(round.random().InsideUnitCircle() * 2.0F);
  for (int strides = round.random().Range(1, 12); strides > 0; --strides) {
    Wait(round, kSecond);
    // For each stride that is a 35 percent chance of a jump and 15 of a dash. The stick is still
    // pushed when this returns.
    if (round.Chance(0.5F)) Tap(round, round.Chance(0.7F) ? "jump" : "dash");
  }
}

void Fight(Round& round) {
  if (round.player().Entity_weaponHolding == nullptr || round.Chance(0.4F)) {
    Tap(round, round.Pick(kHotbar));
  }
  for (int blows = round.random().Range(5, 40); blows > 0; --blows) {
    Tap(round, round.Chance(0.03F) ? round.Pick(kHotbar) : round.Pick(kFightButtons));
    Wait(round, kSecond / 2);
  }
}

void Raid(Round& round) {
  // Only whether a target was reached matters here. When there is no boss, a boss raid does
  // nothing and does not fall back to the others.
  if (round.Chance(0.25F) ? GoTo(round, {"boss"}) : GoTo(round, {"enemy", "chest"})) Fight(round);
}

bool Talk(Round& round, std::initializer_list<std::string_view> kinds) {
  const std::optional<Entity> person = GoTo(round, kinds);
  // Someone without a place on the screen cannot be tapped. True means that the tap was made, not
  // that a screen opened.
  if (!person || !person->screen) return false;
  round.fingers().TapAt(*person->screen);
  round.game().Step(kSecond / 2);
  return true;
}

void Visit(Round& round) {
  if (Talk(round, {"item_seller", "boat_seller", "quest_giver"})) Browse(round);
}

void TakeQuest(Round& round) {
  if (Talk(round, {"quest_giver"})) TapInTurn(round, {"npc_quest_accept", "close"});
}

void Board(Round& round) {
  const auto* deck = round.world().FindFirst<BoatPlayerLocationCollider>();
  // No boat to board, or the player is already on something.
  if (deck == nullptr || round.player().mouting_entity != nullptr) return;
  round.fingers().ReleaseStick();
  round.game().PlacePlayer(deck->transform().position() + kUp);
  round.game().Step(kSecond);
  TapInTurn(round, {"boat_in"});
}

void Sail(Round& round) {
  if (round.Chance(0.7F) && Talk(round, {"boat_seller"})) {
    TapInTurn(round, {"boat_shop_item_select", "buy", "close"});
  }
  Board(round);
  for (const char* name : {"boat_move", "boat_rotate", "boat_move"}) {
    const std::optional<app::Control> lever = round.fingers().Find(name);
    // Without the lever the player is probably not at the helm, so the rest is dropped. Fingers
    // put down for earlier levers stay there, and the next lever may draw the same finger again.
    if (!lever) return;
    const int finger = AnyFinger(round);
    round.fingers().Down(finger, lever->point);
    // A frame between landing and moving lets the lever take the finger before it is pulled.
    round.game().Step();
    round.fingers().Move(finger, lever->point + round.random().InsideUnitCircle() * kDragPixels);
    Wait(round, 12 * kSecond);
  }
}

void Travel(Round& round) { TapInTurn(round, {"map", "map_island_select", "map_travel"}); }

void Idle(Round& round) { Wait(round, 10 * kSecond); }

// Phones do not always take the fingers away first.
void Background(Round& round) {
  if (round.Chance(0.8F)) round.world().Get<Input>().CancelAllTouches();
  round.world().Pause(PauseReason::kBackground);
  Wait(round, kSecond);
  round.world().Resume(PauseReason::kBackground);
}

// A frame as long as a loaded phone may take.
void Stall(Round& round) { round.world().RunFrame(round.random().Range(0.0F, 2.0F)); }

void Restart(Round& round) {
  // Half the restarts launch again without quitting first.
  if (round.Chance(0.5F)) round.world().Quit();
  ++round.tally().restarts;
  round.Launch();
}

// Weights count picks, not time: a press is chosen 60 times in 278 but is over far sooner than a
// sail. An antic that calls Launch must set the last field, or it would break the runs that forbid
// restarts.
constexpr Antic kAntics[] = {
    {"press", 60, Press},
    {"browse", 15, Browse},
    {"mash", 30, Mash},
    {"hammer", 15, Hammer},
    {"hold", 10, Hold},
    {"let go", 25, LiftAllFingers},
    {"drag", 25, Drag},
    {"pinch", 8, Pinch},
    {"run", 25, Run},
    {"fight", 8, Fight},
    {"raid", 14, Raid},
    {"visit", 8, Visit},
    {"take a quest", 4, TakeQuest},
    {"sail", 10, Sail},
    {"travel", 4, Travel},
    {"idle", 3, Idle},
    {"background", 5, Background},
    {"stall", 5, Stall},
    {"restart", 4, Restart, true},
};

}  // namespace

const Antic& PickAntic(Round& round, bool may_restart) {
  const int most = std::ranges::max(kAntics, {}, &Antic::weight).weight;
  while (true) {
    const Antic& antic = round.Pick(kAntics);
    // An even pick is kept with a chance of its weight over the greatest. With 60 as the greatest,
    // the draw is 0 to 59, so a press is always kept and a browse, at 15, one time in four. The
    // loop needs some antic of positive weight that does not restart.
    if (round.random().Range(0, most) < antic.weight && (may_restart || !antic.restarts)) {
      return antic;
    }
  }
}

void LiftAllFingers(Round& round) {
  // Every finger is lifted, whether or not it was down, and at a random point, so a held control
  // may see its finger leave from somewhere else.
  for (int finger = 0; finger < kFingers; ++finger) round.fingers().Up(finger, AnyPoint(round));
  round.fingers().ReleaseStick();
  round.game().Step(2);
}

}  // namespace isles::monkey
