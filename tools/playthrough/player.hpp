#pragma once

#include <functional>
#include <string_view>

#include "app/harness/duelist.hpp"
#include "app/harness/game_state.hpp"
#include "diary.hpp"

namespace isles {
class EnemyBase;
class WeaponObjectPart;
}  // namespace isles

namespace isles::playthrough {

// The person who holds the phone: they see the whole scene, but act only by touches. Whatever they
// are doing, they close ads, decline offers and follow a tutorial's hand. What they cannot get done
// is thrown as a `std::runtime_error`.
class Player {
 public:
  using Choice = std::function<bool(const app::Control&)>;
  // How far they look round for enemies.
  static constexpr float kSight = 12.0F;

  // The game scene must be open.
  Player(app::Harness& harness, bool verbose);

  World& world() { return game.world(); }
  Vec3 position() const;
  int level() const;
  int gold() const;
  // The order of the nearest island.
  int island() const;
  Vec3 PlaceOn(int island, std::string_view marker);

  void Wait(float seconds);
  // Calls `act` before each frame until `done` holds, and then lifts both thumbs.
  void KeepOn(std::string_view doing, const std::function<void()>& act,
              const std::function<bool()>& done);

  using Outcome = std::function<bool()>;

  // Waits for a control of that name, presses it, and takes a moment to see whether `done` came
  // of it: if not, the tap was lost, as on a control that was still sliding in, and they press it
  // again. With no `done`, anything that changes among the controls will do.
  void Press(std::string_view name, const Choice& choice = {}, const Outcome& done = {});
  // Picks the control whose object has that name, or lies below one that has.
  static Choice Within(std::string_view object_name);
  // Holds once a control of that name, and of that choice, may be pressed.
  Outcome Shows(std::string_view name, const Choice& choice = {}) const;

  // From now on they draw it again whenever they find it sheathed, as it is after a death.
  void Wield(const WeaponObjectPart& weapon);
  const WeaponObjectPart& weapon() const { return *weapon_; }

  // The nearest enemy within sight that is after them, or null.
  const EnemyBase* Pursuer();
  // Fights back whoever comes after them, until nobody does and they are out of the fight.
  void FightOff();

  void WalkTo(const Vec3& goal, float near_enough);
  // Walks up to this island's "quest_giver", "item_seller" or "boat_seller", and taps them until
  // the `expected` control shows.
  void TalkTo(std::string_view kind, std::string_view expected);

  app::Harness& game;
  const PlayerCharacter& hero;
  app::Fingers fingers;
  app::Wayfinder legs;
  app::Duelist duelist;
  Diary diary;

 private:
  void Frame();
  bool HandleInterruption();
  void FollowTutorial();
  void Tap(const Vec2& point);
  bool ScreenIsOpen();
  // Whether anything among the controls differs since the press.
  bool HasChanged(const std::vector<app::Control>& before, const app::Control& pressed) const;
  app::GameState::Entity Look(std::string_view kind);

  const WeaponObjectPart* weapon_;
};

}  // namespace isles::playthrough
