/*
 * Runs the real game in a harness and plays it through simulated fingers, so that a test reads as
 * what a player does. Launch builds the harness and then the fingers upon it, and StartGame steps
 * on until play has begun; the helpers that touch or read the world need that done first. Controls
 * are found by name and text, entities are tapped where they appear on the screen, and analytics
 * are read back from the file in the data folder.
 */
#include "play/play_test.hpp"

#include <fstream>
#include <stdexcept>

#include "game/save/player_data_manager.hpp"

namespace isles {
namespace {

constexpr float kLongestLoadSeconds = 20.0F;
constexpr float kSettleSeconds = 1.0F;
constexpr float kTransitionSeconds = 0.5F;
constexpr float kStreamingSeconds = 1.5F;
// As the camera sees it: nearer, a little to the side, and above any slope.
constexpr Vec3 kBeforeAnEntity{1.0F, 0.8F, -1.6F};
constexpr int kWaitsForAControl = 4;

}  // namespace

void PlayTest::TearDown() {
  // The game is destroyed before the check, so errors that it logs while closing fail the test
  // too.
  game_.reset();
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

void PlayTest::Launch(std::string_view settings) {
  // Restart passes a view of settings_ itself, so the text is copied to a new string before the
  // assignment replaces it.
  settings_ = std::string(settings);
  options.config = folder.Write("config.json", settings_);
  game_.emplace(options);
  fingers_.emplace(*game_);
  if (skip_tutorials) PlayerDataManager::SaveData(TutorialData{true, true});
}

void PlayTest::StartGame(std::string_view settings) {
  Launch(settings);
  const auto passed_gate = [this] {
    if (world().paused()) fingers().Tap("ad_close");
    return game().in_game();
  };
  ASSERT_TRUE(game().StepUntil(passed_gate, kLongestLoadSeconds));
  game().StepSeconds(kSettleSeconds);
}

void PlayTest::QuitGame() {
  world().Quit();
  game_.reset();
}

void PlayTest::Restart() {
  QuitGame();
  StartGame(settings_);
}

void PlayTest::Press(std::string_view name, std::string_view text) {
  // Four tries half a second apart: a missing control costs two seconds before the failure lists
  // what was there.
  for (int wait = 0; wait < kWaitsForAControl; ++wait) {
    const bool pressed = fingers().Tap(name, text);
    game().StepSeconds(kTransitionSeconds);
    if (pressed) return;
  }
  std::string present;
  for (const app::Control& control : fingers().Controls()) {
    present += " " + control.name + "(" + control.text + ")";
  }
  ADD_FAILURE() << "No control " << name << "(" << text << ") among" << present;
}

app::GameState::Entity PlayTest::Approach(std::string_view kind, int island) {
  const auto find = [&] {
    for (const app::GameState::Entity& entity : State().entities) {
      if (entity.kind == kind && entity.island == island) return entity;
    }
    throw std::invalid_argument("The island has no " + std::string(kind));
  };
  // The offset turns with the camera: at yaw 0, an entity at (10, 0, 10) puts the player at (11,
  // 0.8, 8.4).
  game().PlacePlayer(find().position + FromYaw(State().camera_yaw) * kBeforeAnEntity);
  game().StepSeconds(kStreamingSeconds);
  // Looked up again, because the first result holds the screen point from before the player was
  // moved.
  return find();
}

void PlayTest::Visit(std::string_view kind, int island) {
  const std::optional<Vec2> point = Approach(kind, island).screen;
  ASSERT_TRUE(point) << kind << " is out of view";
  fingers().TapAt(*point);
  game().StepSeconds(kTransitionSeconds);
}

bool PlayTest::CanPress(std::string_view name, std::string_view text) {
  return fingers().Find(name, text).has_value();
}

bool PlayTest::Shows(std::string_view text) {
  return std::ranges::any_of(ui::Inspect(world()).labels, [text](const ui::LabelView& label) {
    return label.text.find(text) != std::string::npos;
  });
}

std::vector<DataNode> PlayTest::Events(std::string_view name) const {
  std::vector<DataNode> events;
  std::ifstream file(options.data_dir / "analytics.jsonl");
  for (std::string line; std::getline(file, line);) {
    const DataNode event = DataNode::Parse(line, "analytics.jsonl");
    if (event["event"].As<std::string>() == name) events.push_back(event["params"]);
  }
  return events;
}

}  // namespace isles
