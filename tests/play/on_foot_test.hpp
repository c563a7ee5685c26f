#pragma once

#include "game/player/player_character.hpp"
#include "play/play_test.hpp"

namespace isles {

// A new game, with the player standing on the first beach.
class OnFootTest : public PlayTest {
 protected:
  void SetUp() override { StartGame(); }

  PlayerCharacter& player() { return player_ ? *player_ : *(player_ = &The<PlayerCharacter>()); }
  Vec3 feet() { return player().transform().position(); }

  // Steers straight there and lets go of the stick.
  testing::AssertionResult GoTo(const Vec3& goal, float max_seconds = 60.0F) {
    const bool arrived = game().StepUntil(
        [&] {
          fingers().SteerAlong(goal - feet());
          return glm::length(Flat(goal - feet())) < 0.5F;
        },
        max_seconds);
    fingers().ReleaseStick();
    game().Step(2);
    return testing::AssertionResult(arrived) << "got to " << testing::PrintToString(feet());
  }

 private:
  Ref<PlayerCharacter> player_;
};

}  // namespace isles
