// Kills a game that saves without a break, at a random moment, over and over in one data folder.
// Each next start must find the last save that was finished, or the one that had begun, whole.

#include <sys/mman.h>

#include <atomic>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/harness/child_process.hpp"
#include "app/harness/harness.hpp"
#include "app/harness/scratch_options.hpp"
#include "engine/core/log.hpp"
#include "game/hub/game_manager.hpp"
#include "game/player/player_character.hpp"
#include "game/player/player_gold_manager.hpp"
#include "game/save/player_data_manager.hpp"

namespace isles::kills {
namespace {

using Time = std::chrono::steady_clock;

constexpr int kMostSeconds = 120;
constexpr std::chrono::microseconds kPollInterval{200};

// In memory that both processes share. Save number n holds n gold and, in another record, music
// that is on when n is even.
struct Ledger {
  std::atomic<int> begun;
  std::atomic<int> finished;
  std::atomic<bool> saving;
  std::atomic<int> found_old;
  std::atomic<int> found_new;
};

Ledger& ShareLedger() {
  void* memory =
      mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::bad_alloc();
  return *new (memory) Ledger{};
}

bool MusicOf(int save) { return save % 2 == 0; }

void CheckProgress(const DontDestroyGameManager& hub, Ledger& ledger) {
  const int gold = hub.player->playerGoldManager->PlayerCurrentGold();
  if (gold != ledger.begun && gold != ledger.finished) {
    Panic(fmt::format("Save {} was finished, but {} was loaded", ledger.finished.load(), gold));
  }
  if (hub.m_toggle->toggle->is_on() != MusicOf(gold)) Panic("The records have come apart");
  if (ledger.begun != ledger.finished)
    ++(gold == ledger.begun ? ledger.found_new : ledger.found_old);
  ledger.begun = ledger.finished = gold;
}

int SaveForEver(const app::Options& options, Ledger& ledger) {
  log::Redirect([](log::Level level, std::string_view line) {
    if (level != log::Level::kInfo) Panic(line);
  });
  app::Harness game(options);
  while (!game.in_game()) game.Step();
  game.StepSeconds(1.0F);
  const DontDestroyGameManager& hub = *DontDestroyGameManager::instance;
  CheckProgress(hub, ledger);
  ledger.saving = true;
  while (true) {
    const int save = ledger.finished + 1;
    hub.player->playerGoldManager->RewriteCurrentGold(save);
    hub.m_toggle->toggle->SetOn(MusicOf(save));
    ledger.begun = save;
    game.world().Pause(PauseReason::kBackground);
    ledger.finished = save;
    game.world().Resume(PauseReason::kBackground);
  }
}

// Times one save, so as to hit every part of the next ones however slow the disk is.
void WaitForAnyMoment(app::ChildProcess& game, const Ledger& ledger, Random& random) {
  while (game.running() && !ledger.saving) std::this_thread::sleep_for(kPollInterval);
  const Time::time_point start = Time::now();
  const int first = ledger.finished;
  while (game.running() && ledger.finished == first) std::this_thread::sleep_for(kPollInterval);
  std::this_thread::sleep_for((Time::now() - start) * random.Range(0.0F, 2.0F));
}

int Kill(const app::Options& options, int kills) {
  const app::ScratchOptions scratch(options);
  Random random(options.seed.value_or(1));
  Ledger& ledger = ShareLedger();
  // One start more than kills, to look at what the last one left.
  for (int kill = 0; kill <= kills; ++kill) {
    ledger.saving = false;
    app::ChildProcess game([&] { return SaveForEver(scratch.options(), ledger); }, kMostSeconds);
    WaitForAnyMoment(game, ledger, random);
    if (!game.running()) {
      log::Error("After kill {}: {}", kill, app::ChildProcess::Describe(game.Wait()));
      return EXIT_FAILURE;
    }
    game.Kill();
  }
  std::cout << nlohmann::ordered_json{{"kills", kills},
                                      {"saves", ledger.finished.load()},
                                      {"cut_saves_that_left_the_old", ledger.found_old.load()},
                                      {"cut_saves_that_left_the_new", ledger.found_new.load()}}
            << '\n';
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace isles::kills

int main(int argc, char** argv) {
  using namespace isles;
  double count = 200;
  return app::RunProgram(
      {.description = "Kills Three Isles while it saves, and checks what is left",
       .flags = {{.name = "--kills", .help = "How many times", .number = &count}},
       .run = [&count](const app::Options& options) { return kills::Kill(options, ToInt(count)); }},
      argc, argv);
}
