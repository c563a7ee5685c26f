/*
 * Turns aims such as walking, talking and pressing into touches, and moves the game on while they
 * are carried out. Most waiting runs through `Frame`, which steps the game and then clears ads,
 * tutorials and offers before the caller goes on. `KeepOn` repeats an action until a condition
 * holds, and `Press` does so for one control; they call each other, as a press may need a fight
 * first and a fight may need a weapon drawn. Limits in minutes rest on the diary's frame count.
 */
#include "player.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "content/hud/hud.hpp"
#include "content/world/islands.hpp"
#include "engine/input/screen.hpp"
#include "game/combat/enemies/enemy_base.hpp"
#include "game/combat/weapons/weapon_object_part.hpp"
#include "game/hub/game_manager.hpp"
#include "game/hud/black_image_click.hpp"
#include "game/player/player_character.hpp"
#include "game/player/player_gold_manager.hpp"
#include "game/tutorial/hand_point_controller.hpp"
#include "game/tutorial/tutorial_manager.hpp"

namespace isles::playthrough {
namespace {

constexpr float kPatienceMinutes = 8.0F;
constexpr float kGlanceSeconds = 0.5F;
// Also how many interruptions in a row `Frame` puts up with.
constexpr int kGlances = 20;
constexpr float kTalkingDistance = 2.6F;
// As fractions of the screen: where no control is in a tap's way, and a swipe that turns the view.
constexpr Rect kClearView{{0.39F, 0.2F}, {0.68F, 0.8F}};
constexpr Vec2 kSwipe{0.1F, 0.0F};
// Taken in turn, since a swipe that begins on somebody talks to them.
constexpr std::array kSwipeStarts{Vec2{0.4F, 0.8F}, Vec2{0.7F, 0.8F}, Vec2{0.5F, 0.1F}};
constexpr int kSwipeFrames = 10;

}  // namespace

// Members are set up in the order of the class: `hero` is found through `game`, and those after it
// build on these two. A weapon must be in hand by now, since `KeepOn` dereferences `weapon_` to
// draw it again.
Player::Player(app::Harness& harness, bool verbose)
    : game(harness),
      hero(*world().FindAll<PlayerCharacter>().at(0)),
      fingers(game),
      legs(game, fingers),
      duelist(game, fingers, legs),
      diary(hero, verbose),
      weapon_(hero.Entity_weaponHolding) {
  // Holds `this`, so the Player must stay where it is for as long as the game steps.
  world().Schedule(Phase::kDraw, [this](float) { diary.Watch(); });
}

Vec3 Player::position() const { return hero.transform().position(); }
int Player::level() const { return hero.LevelCurrent(); }
int Player::gold() const { return hero.playerGoldManager->PlayerCurrentGold(); }
int Player::island() const { return app::NearestIsland(game.world(), position()); }

Vec3 Player::PlaceOn(int island, std::string_view marker) {
  return world().Get<Islands>().all.at(island).Place(marker).transform().position();
}

void Player::Frame() {
  game.Step();
  for (int tries = 0; HandleInterruption(); ++tries) {
    if (tries == kGlances) throw std::runtime_error("could not get back to the game");
  }
}

bool Player::HandleInterruption() {
  const auto dismiss = [this](const Object& card, std::string_view button) {
    // A card is left alone while a screen is open, and dealt with once that closes.
    if (!card.active() || ScreenIsOpen()) return false;
    Tap(app::MiddleOf(card.Descendant(button)));
    return true;
  };
  if (world().paused()) {
    duelist.Stop();
    game.StepSeconds(kGlanceSeconds);
    fingers.Tap("ad_close");
    return true;
  }
  if (hero.tutorialManager->isTutorialing()) {
    FollowTutorial();
    return true;
  }
  return dismiss(*hero.rating_tab, "later") ||
         dismiss(*DontDestroyGameManager::instance->popup_inter, "close");
}

void Player::FollowTutorial() {
  const TutorialManager& tutorials = *hero.tutorialManager;
  const Object& hand = tutorials.handPointController->object();
  duelist.Stop();
  game.StepSeconds(kGlanceSeconds);
  // The hand is a child of what it points at, so the tap goes to its parent.
  if (hand.active()) Tap(app::MiddleOf(*hand.parent()));
  // Noted after the tap, for once the tutorial is over this method is no longer called. A flag set
  // earlier only repeats its milestone, which the diary drops.
  if (tutorials.isFirstLevelUp) diary.Milestone("finished the tutorial on stats");
  if (tutorials.isFirstBuyWeapon) diary.Milestone("finished the tutorial on weapons");
}

void Player::Tap(const Vec2& point) {
  fingers.TapAt(point);
  // Steps the game directly: `Frame` would go back into the interruption handling that taps from
  // here.
  game.StepSeconds(kGlanceSeconds);
}

bool Player::ScreenIsOpen() { return world().Get<Hud>().backdrop->object().active(); }

void Player::Wait(float seconds) {
  // Frames spent on interruptions count towards the wait too.
  const float end = diary.minutes() + seconds / 60.0F;
  while (diary.minutes() < end) Frame();
}

void Player::KeepOn(std::string_view doing, const std::function<void()>& act,
                    const std::function<bool()>& done) {
  const float deadline = diary.minutes() + kPatienceMinutes;
  while (!done()) {
    if (diary.minutes() > deadline) throw std::runtime_error(fmt::format("gave up {}", doing));
    // While dead, they only let frames pass; if the weapon is then sheathed, it is drawn before
    // `act` resumes.
    if (hero.IsDeath) {
      duelist.Stop();
    } else if (hero.Entity_weaponHolding == nullptr) {
      Wield(*weapon_);
    } else {
      act();
    }
    Frame();
  }
  duelist.Stop();
  // Lets the game see the lifted thumbs before the caller goes on.
  Frame();
}

void Player::Press(std::string_view name, const Choice& choice, const Outcome& done) {
  // What the screen was like when the control was last pressed.
  std::optional<std::pair<std::vector<app::Control>, app::Control>> pressed;
  const auto succeeded = [&] {
    // Without a press there is no success, even if `done` already holds.
    return pressed && (done ? done() : HasChanged(pressed->first, pressed->second));
  };
  for (int glance = 0; glance < kGlances; ++glance) {
    if (succeeded()) return;
    std::vector<app::Control> before = fingers.Controls();
    const auto control = std::ranges::find_if(before, [&](const app::Control& control) {
      return control.name == name && (!choice || choice(control));
    });
    if (control == before.end()) {
      // The menu hides in a fight.
      if (hero.isInCombat && !ScreenIsOpen() && Pursuer() != nullptr) {
        FightOff();
      } else {
        Wait(kGlanceSeconds);
      }
      continue;
    }
    if (pressed) diary.Remark(fmt::format("pressed {} again", name));
    app::Control target = *control;
    pressed.emplace(std::move(before), target);
    Tap(target.point);
    Frame();
  }
  // The loop looks only before a press, so the last press is judged here.
  if (succeeded()) return;
  throw std::runtime_error(pressed ? fmt::format("pressed {} to no avail", name)
                                   : fmt::format("found no {} to press", name));
}

bool Player::HasChanged(const std::vector<app::Control>& before,
                        const app::Control& pressed) const {
  const std::vector<app::Control> now = fingers.Controls();
  const auto same = [&](const app::Control& control) {
    return control.object == pressed.object && control.point == pressed.point &&
           control.text == pressed.text;
  };
  // It counts if the pressed control moved, went or changed its text, or if any control came, went
  // or changed places in the list. New text on another control does not count.
  return std::ranges::none_of(now, same) ||
         !std::ranges::equal(now, before, {}, &app::Control::name, &app::Control::name);
}

Player::Outcome Player::Shows(std::string_view name, const Choice& choice) const {
  // The name is copied because the outcome may outlive the view.
  return [this, name = std::string(name), choice] {
    return std::ranges::any_of(fingers.Controls(), [&](const app::Control& control) {
      return control.name == name && (!choice || choice(control));
    });
  };
}

Player::Choice Player::Within(std::string_view object_name) {
  // Keeps only a view of the name, so its characters must outlive the choice.
  return [object_name](const app::Control& control) {
    const Object* object = control.object;
    while (object != nullptr && object->name != object_name) object = object->parent();
    return object != nullptr;
  };
}

void Player::Wield(const WeaponObjectPart& weapon) {
  // Set before the early return, so that `KeepOn` draws this weapon from now on.
  weapon_ = &weapon;
  if (hero.Entity_weaponHolding == weapon_) return;
  // Slots count from 0 and the controls from 1: slot 0 is `weapon_1`.
  Press(fmt::format("weapon_{}", weapon.weaponBase->WeaponSlotIndex() + 1), {},
        [this] { return hero.Entity_weaponHolding == weapon_; });
}

const EnemyBase* Player::Pursuer() {
  const EnemyBase* nearest = nullptr;
  // Starting at `kSight` leaves out whoever is exactly 12 away or farther.
  float distance = kSight;
  for (const EnemyBase* enemy : world().FindAll<EnemyBase>()) {
    if (!enemy->IsTargetingPlayer || enemy->IsDeath) continue;
    const float away = legs.DistanceTo(enemy->transform().position());
    if (away < distance) std::tie(nearest, distance) = std::tuple(enemy, away);
  }
  return nearest;
}

void Player::FightOff() {
  KeepOn(
      "fighting off pursuers",
      [this] {
        if (const EnemyBase* foe = Pursuer()) {
          duelist.Fight(*foe);
        } else {
          // With no pursuer in sight but the fight not yet over, they let go and wait for it to
          // lapse.
          duelist.Stop();
        }
      },
      [this] { return !hero.isInCombat && Pursuer() == nullptr; });
}

void Player::WalkTo(const Vec3& goal, float near_enough) {
  KeepOn(
      fmt::format("walking to {:.0f}, {:.0f}", goal.x, goal.z), [&] { legs.HeadFor(goal); },
      [&] { return legs.DistanceTo(goal) < near_enough; });
}

app::GameState::Entity Player::Look(std::string_view kind) {
  for (const app::GameState::Entity& entity : app::ReadGameState(world()).entities) {
    if (entity.kind == kind && entity.island == island()) return entity;
  }
  throw std::runtime_error(fmt::format("found no {}", kind));
}

void Player::TalkTo(std::string_view kind, std::string_view expected) {
  const Vec2 screen = world().Get<Screen>().size();
  for (int glance = 0; glance < kGlances; ++glance) {
    // `WalkTo` heads for a fixed point, so the place is looked up afresh on each try.
    WalkTo(Look(kind).position, kTalkingDistance);
    Wait(kGlanceSeconds);
    const std::optional<Vec2> point = Look(kind).screen;
    // On a screen 1000 wide, x = 500 is 0.5 and within the clear view; x = 300 is 0.3, too far
    // left, so no tap is made and the swipe below turns the view for the next try.
    if (point && kClearView.Contains(*point / screen)) Tap(*point);
    if (fingers.Find(expected)) return;
    // Somebody else may have stood in the way.
    if (ScreenIsOpen()) Press("close");
    const Vec2& start = kSwipeStarts.at(glance % kSwipeStarts.size());
    fingers.Drag(start * screen, (start + kSwipe) * screen, kSwipeFrames);
  }
  throw std::runtime_error(fmt::format("could not talk to the {}", kind));
}

}  // namespace isles::playthrough
