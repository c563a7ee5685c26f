#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "app/harness/fingers.hpp"
#include "app/harness/scratch_options.hpp"
#include "engine/core/log.hpp"

namespace isles {
class PlayerCharacter;
}

namespace isles::monkey {

// Something that the game must never do.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What the monkey got up to, so that a round that found nothing can show that it looked.
struct Tally {
  long frames = 0;
  long frames_in_combat = 0;
  long frames_swimming = 0;
  long frames_aboard = 0;
  int presses = 0;
  int deaths = 0;
  int restarts = 0;
  int escapes = 0;
};

// One seed's game, through all its restarts, with ads on. The seed also picks the save that it
// starts from and the ad network. It watches the log and the player in every frame.
class Round {
 public:
  Round(const app::Options& options, Tally& tally);
  Round(const Round&) = delete;
  Round& operator=(const Round&) = delete;
  ~Round();

  // Ends the running game, if any, as a kill would, and plays the next through its loading screen.
  void Launch();

  app::Harness& game() { return *game_; }
  World& world() { return game_->world(); }
  app::Fingers& fingers() { return *fingers_; }
  PlayerCharacter& player() { return *player_; }
  // The monkey's own, apart from the game's.
  Random& random() { return random_; }
  Tally& tally() { return tally_; }
  long frame() const { return frame_; }

  bool Chance(float share) { return random_.Value() < share; }
  template <typename List>
  const auto& Pick(const List& list) {
    return *(std::begin(list) + random_.Range(0, static_cast<int>(std::size(list))));
  }

  // Notes a fault of this frame. Only the first counts.
  void Report(std::string_view fault);
  void ThrowIfFaulty() const;

 private:
  void Watch();

  app::ScratchOptions scratch_;
  Random random_;
  Tally& tally_;
  log::Sink usual_log_;
  std::optional<app::Harness> game_;
  std::optional<app::Fingers> fingers_;
  PlayerCharacter* player_ = nullptr;
  bool was_dead_ = false;
  long frame_ = 0;
  std::string fault_;
};

}  // namespace isles::monkey
