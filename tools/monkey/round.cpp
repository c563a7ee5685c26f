/*
 * Plays one seed's round: it starts the game again and again on the same scratch save, checks it
 * in each frame's draw phase, and throws on a fault. The constructor must write the save and
 * redirect the log before `Launch` runs. From then on the log sink and `Watch` hand faults to
 * `Report`, which only stores the text; `ThrowIfFaulty` throws it later, so that nothing is thrown
 * from inside the game's step.
 */
#include "round.hpp"

#include <fmt/format.h>

#include "app/harness/sample_saves.hpp"
#include "content/hud/hud.hpp"
#include "game/hud/black_image_click.hpp"
#include "game/player/player_character.hpp"

namespace isles::monkey {
namespace {

constexpr std::array kStarts{app::Progress::kNew, app::Progress::kMidway, app::Progress::kRich};
constexpr std::array kSettings{R"({"ads": {"network": "applovin"}})",
                               R"({"ads": {"network": "admob"}})"};
constexpr float kLongestLoadSeconds = 30.0F;

// A little more than the sea's bounds.
constexpr Vec3 kWorldMin{-255.0F, -3.0F, -145.0F};
constexpr Vec3 kWorldMax{255.0F, 100.0F, 365.0F};

bool InsideWorld(const Vec3& point) {
  return glm::all(glm::greaterThan(point, kWorldMin) && glm::lessThan(point, kWorldMax));
}

}  // namespace

// The seed must be set. Six seeds in a row cover each pairing of save and ad network: seed 7 takes
// 7 % 3 = 1, the midway save, and 7 % 2 = 1, admob.
Round::Round(const app::Options& options, Tally& tally)
    : scratch_(options, kSettings[*options.seed % kSettings.size()]),
      random_(~*options.seed),
      tally_(tally) {
  app::WriteSampleSave(scratch_.options().data_dir, kStarts[*options.seed % kStarts.size()]);
  // The scene refuses a place that is not a number with an error, so this catches those too.
  usual_log_ = log::Redirect([this](log::Level level, std::string_view line) {
    if (level != log::Level::kInfo) Report(fmt::format("the log says: {}", line));
  });
}

Round::~Round() {
  game_.reset();
  log::Redirect(std::move(usual_log_));
}

void Round::Launch() {
  // The old player dies with the old game, and null keeps `Watch` and `Report` off it until the
  // new one is found.
  player_ = nullptr;
  app::Options options = scratch_.options();
  options.seed = random_.Bits();
  fingers_.emplace(game_.emplace(options));
  world().Schedule(Phase::kDraw, [this](float) { Watch(); });
  const auto passed_gate = [this] {
    if (world().paused()) fingers().Tap("ad_close");
    return game().in_game();
  };
  if (!game().StepUntil(passed_gate, kLongestLoadSeconds)) Report("the game never loads");
  // A game that did not load must stop here, since the lookup below needs a player in the scene.
  ThrowIfFaulty();
  player_ = world().FindAll<PlayerCharacter>().at(0);
}

void Round::Watch() {
  ++frame_;
  ++tally_.frames;
  if (player_ == nullptr) return;
  tally_.frames_in_combat += player_->isInCombat ? 1 : 0;
  tally_.frames_swimming += player_->InWater ? 1 : 0;
  tally_.frames_aboard += player_->mouting_entity != nullptr ? 1 : 0;
  // Counts the frame in which death begins, not those spent dead.
  if (!std::exchange(was_dead_, player_->IsDeath) && player_->IsDeath) ++tally_.deaths;

  if (!InsideWorld(player_->transform().position())) Report("the player has left the world");
  if (player_->CurrentHP() < 0 || player_->CurrentMana() < 0) Report("a bar is below zero");

  const Hud& hud = world().Get<Hud>();
  const auto screens = std::ranges::count_if(hud.screens->children(), &Object::active);
  if (screens > 1) Report("two screens are open");
  if (screens == 1 && !hud.backdrop->object().active()) Report("a screen has lost its backdrop");
}

void Round::Report(std::string_view fault) {
  if (!fault_.empty()) return;
  fault_ = fmt::format("frame {}: {}", frame_, fault);
  if (player_ == nullptr) return;
  const Vec3 at = player_->transform().position();
  fault_ += fmt::format(" (the player is at {:.2f} {:.2f} {:.2f})", at.x, at.y, at.z);
}

void Round::ThrowIfFaulty() const {
  if (!fault_.empty()) throw Fault(fault_);
}

}  // namespace isles::monkey
