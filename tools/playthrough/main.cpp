// Plays a new game to its end by touches alone, and prints its milestones. It exits with 0 only
// when it got there.

#include <fmt/format.h>

#include <stdexcept>

#include "app/harness/scratch_options.hpp"
#include "content/items/item_catalogue.hpp"
#include "content/world/islands.hpp"
#include "game/player/player_character.hpp"
#include "game/quests/quest.hpp"
#include "game/tutorial/tutorial_manager.hpp"
#include "outfit.hpp"
#include "player.hpp"
#include "quests.hpp"
#include "travel.hpp"

namespace isles::playthrough {
namespace {

constexpr std::string_view kDefaultSettings = "{}";
constexpr float kLongestLoadSeconds = 20.0F;
constexpr float kLongestGameMinutes = 240.0F;

// In the order in which they save up for them.
constexpr std::array kWishes{Wish{"swords", "sword_0001"}, Wish{"heads", "bandanna"},
                             Wish{"fruits", "fruit_0001"}, Wish{"coats", "black_cape"},
                             Wish{"swords", "sword_0002"}, Wish{"fruits", "fruit_0002"}};

// A player who takes each quest as soon as they may, repeats the last one until then, and goes
// shopping whenever they can afford the next thing and the way back.
class Story {
 public:
  explicit Story(Player& player) : player_(player) {}

  // Takes the jobs in the order listed, and the list must not be empty. While the next is out of
  // reach, the last one without a boss is done again for levels and gold; the time limit in
  // `Undertake` ends that if neither comes.
  void Play() {
    const std::vector<Job> jobs = ListJobs(player_.world());
    const Job* practice = &jobs.front();
    for (const Job& job : jobs) {
      while (!IsReadyFor(job)) Undertake(*practice);
      Undertake(job);
      if (!job.camp->boss) practice = &job;
    }
    const TutorialManager& tutorials = *player_.hero.tutorialManager;
    if (!tutorials.isFirstLevelUp || !tutorials.isFirstBuyWeapon) Fail("missed a tutorial");
    // Wishes are bought in order, so at most 3 of the 6 left means that the first three, with a
    // sword and a fruit among them, were bought.
    if (wishes_.size() > kWishes.size() / 2) Fail("never could afford a sword and a fruit");
  }

 private:
  [[noreturn]] static void Fail(const char* why) { throw std::runtime_error(why); }

  // Being there already saves the fare, so an empty purse blocks only a job elsewhere.
  bool IsReadyFor(const Job& job) {
    return player_.level() >= job.quest->level_required &&
           (player_.island() == job.island || player_.gold() >= FareTo(player_, job.island));
  }

  void Undertake(const Job& job) {
    if (player_.diary.minutes() > kLongestGameMinutes) Fail("ran out of time");
    // Shopping comes before the points, since the weapon in hand decides where they go, and before
    // the trip, since the shop is on the first island.
    GoShopping(job.island);
    SpendStatPoints(player_);
    TravelTo(player_, job.island);
    DoJob(player_, job);
  }

  void GoShopping(int next_island) {
    for (; !wishes_.empty(); wishes_ = wishes_.subspan(1)) {
      const int price = player_.world().Get<ItemCatalogue>().Get(wishes_.front().item).price;
      // The first wish they cannot afford ends the shopping, even if a later one is cheaper. With
      // a price of 500 and a fare of 100, 599 gold is too little and 600 will do. The fare is
      // asked again for each wish, as buying moves them to the first island.
      if (player_.gold() < price + FareTo(player_, next_island)) return;
      TravelTo(player_, 0);
      Buy(player_, wishes_.front());
    }
  }

  Player& player_;
  // Shrinks from the front as things are bought; `kWishes` itself stays whole.
  std::span<const Wish> wishes_ = kWishes;
};

int Run(const app::Options& options, bool verbose, bool check_pacing) {
  const app::ScratchOptions scratch(options, kDefaultSettings);
  app::Harness game(scratch.options());
  if (!game.StepUntil([&] { return game.in_game(); }, kLongestLoadSeconds)) {
    throw std::runtime_error("the game did not load");
  }
  game.Step();
  Player player(game, verbose);
  // What the player gives up on arrives as a `std::runtime_error` and is printed as a last
  // milestone. A failed `at` lookup throws a `std::logic_error` instead, which passes this
  // handler.
  try {
    Story(player).Play();
  } catch (const std::runtime_error& error) {
    const Vec3 at = player.position();
    player.diary.Milestone(
        fmt::format("STUCK at {:.1f}, {:.1f}, {:.1f}: {}", at.x, at.y, at.z, error.what()));
    if (!options.data_dir.empty()) game.Screenshot(options.data_dir / "stuck.png");
    return EXIT_FAILURE;
  }
  const std::vector<std::string> faults = player.diary.PacingFaults();
  for (const std::string& fault : faults) fmt::print("Pacing: {}\n", fault);
  // Pacing faults are printed either way, but fail the run only when asked.
  return check_pacing && !faults.empty() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace isles::playthrough

int main(int argc, char** argv) {
  using namespace isles;
  bool verbose = false;
  bool check_pacing = false;
  return app::RunProgram(
      {.description = "Plays Three Isles from a new game to the last quest",
       .flags = {{.name = "--verbose", .help = "Print every hunt and rest", .on = &verbose},
                 {.name = "--check-pacing",
                  .help = "Also fail when the game is too quick, too slow or dull",
                  .on = &check_pacing}},
       .run =
           [&](const app::Options& options) {
             return playthrough::Run(options, verbose, check_pacing);
           }},
      argc, argv);
}
