#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/harness/fingers.hpp"
#include "app/harness/game_state.hpp"
#include "app/harness/harness.hpp"
#include "app/harness/scratch_options.hpp"
#include "engine/core/data.hpp"
#include "engine/core/temp_folder.hpp"
#include "support/log_capture.hpp"
#include "support/world_test.hpp"

namespace isles {

// A fixture that plays the real game by touches, in a data folder of its own. A test fails if the
// game has logged an error that the test did not take out of `log.errors`.
class PlayTest : public testing::Test {
 protected:
  // Settings for tests that ads would only interrupt.
  static constexpr std::string_view kNoAds = app::ScratchOptions::kNoAds;

  void TearDown() override;

  // Opens the loading scene, with `settings` merged over the game's.
  void Launch(std::string_view settings = kNoAds);
  // Launches, closes any ad at the gate, and lets the player settle on the ground.
  void StartGame(std::string_view settings = kNoAds);
  void QuitGame();
  // Quits, and starts again with the same data folder and settings.
  void Restart();

  app::Harness& game() { return game_.value(); }
  app::Fingers& fingers() { return fingers_.value(); }
  World& world() { return game().world(); }
  app::GameState State() { return app::ReadGameState(world()); }
  // The first in the scene, active or not.
  template <typename T>
  T& The() {
    return *world().FindAll<T>().at(0);
  }

  // Waits a moment for the control to come, presses it, and waits for what it opens. It fails the
  // test if there is none of that name whose text contains `text`.
  void Press(std::string_view name, std::string_view text = {});
  // Puts the player in front of the first entity of that kind on the island, and lets all settle.
  app::GameState::Entity Approach(std::string_view kind, int island = 0);
  // Approaches a seller or a quest giver, and taps them.
  void Visit(std::string_view kind, int island = 0);
  bool CanPress(std::string_view name, std::string_view text = {});
  // Whether a visible label contains `text`.
  bool Shows(std::string_view text);
  // The parameters of each analytics event of that name so far.
  std::vector<DataNode> Events(std::string_view name) const;

  // Clear it before a launch to meet the tutorials, or to leave their record as it is.
  bool skip_tutorials = true;
  TempFolder folder;
  LogCapture log;
  app::Options options{.data_dir = folder.path() / "data"};

 private:
  std::string settings_;
  std::optional<app::Harness> game_;
  std::optional<app::Fingers> fingers_;
};

}  // namespace isles
