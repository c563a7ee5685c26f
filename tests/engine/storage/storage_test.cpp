/*
 * Exercises the save folder through restarts, kills, a full disk and damaged files. Tests write
 * through a Storage, then look at the result through a second Storage, a bare Database or the raw
 * bytes on disk. What they ask for throughout is that a group of texts lands whole or not at all,
 * and that the backup can stand in for a lost database. Each Storage has to be closed before the
 * next one opens the same folder.
 */
#include "engine/storage/storage.hpp"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>
#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include "engine/core/data.hpp"
#include "engine/core/temp_folder.hpp"
#include "support/log_capture.hpp"

namespace isles {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Two texts that belong together, long enough to span many pages of the database.
Entries Pair(char letter, std::size_t length = 40'000) {
  return {{"gold", std::string(length, letter)}, {"goods", std::string(length, letter)}};
}

class StorageTest : public ::testing::Test {
 protected:
  std::string Contents(const std::string& name) const { return ReadFile(folder_.path() / name); }

  LogCapture log_;
  TempFolder folder_;
  // Built from folder_, so it must stay declared after it.
  const fs::path save_ = folder_.path() / "save.db";
};

TEST_F(StorageTest, TextsAndTypedValuesSurviveARestart) {
  const glm::quat turn(0.5F, 0.5F, -0.5F, 0.5F);
  const std::vector<glm::vec2> path = {{0.1F, 2.0F}, {-3.0F, 4.5F}};
  {
    Storage storage(folder_.path());
    EXPECT_EQ(storage.prefs().GetString("name"), "");
    // The quote and the dashes would break a statement that had the key pasted into its text.
    EXPECT_TRUE(storage.prefs().SetString("name'; --", "海盗"));
    storage.save_file().Save("turn", turn);
    storage.save_file().Save("path", path);
    // This value fits neither a signed 64-bit integer nor a double without loss.
    storage.save_file().Save("huge", UINT64_MAX);
  }
  Storage storage(folder_.path());
  EXPECT_EQ(storage.prefs().GetString("name'; --"), "海盗");
  EXPECT_EQ(storage.save_file().Load("turn", glm::quat()), turn);
  EXPECT_EQ(storage.save_file().Load("path", std::vector<glm::vec2>()), path);
  EXPECT_EQ(storage.save_file().Load<std::uint64_t>("huge", 0), UINT64_MAX);
}

TEST_F(StorageTest, AnAbsentOrUnfitEntryLoadsTheDefault) {
  // The temporary Database closes at the end of the statement, before Storage opens the folder.
  // The entries are a string where a number is wanted, a cut-off array, and a number above the int
  // limit of 2147483647.
  Database(save_).Update("variables",
                         {{"text", "\"7\""}, {"broken", "[1,"}, {"big", "5000000000"}});
  Storage storage(folder_.path());
  for (const char* key : {"absent", "text", "broken", "big"}) {
    EXPECT_EQ(storage.save_file().Load(key, 3), 3) << key;
  }
  // Four keys are loaded but three warnings are due: an absent entry is normal and stays silent.
  EXPECT_EQ(log_.warnings.size(), 3U);
}

TEST_F(StorageTest, ASecondCopyIsTurnedAway) {
  const Storage first(folder_.path());
  EXPECT_THAT([&] { Storage second(folder_.path()); },
              ThrowsMessage<std::runtime_error>(HasSubstr("another copy of the game")));
}

// Lets a child process save pair after pair, and kills it some time after its first save.
void KillWhileSaving(const fs::path& folder, useconds_t delay) {
  std::array<int, 2> signal_pipe{};
  ASSERT_EQ(pipe(signal_pipe.data()), 0);
  char letter = 0;
  const pid_t child = fork();
  if (child == 0) {
    Storage storage(folder);
    for (int i = 0;; ++i) {
      // The letter changes with every save, so a mix of two saves shows up as gold and goods that
      // differ.
      letter = static_cast<char>('a' + i % 26);
      storage.prefs().SetStrings(Pair(letter));
      // The byte goes out after the first save only, so the parent's delay counts from a moment
      // when a whole pair is stored.
      if (i == 0 && write(signal_pipe[1], &letter, 1) != 1) _exit(1);
    }
  }
  // With the parent's copy of the write end closed, the read below returns 0 if the child dies
  // early, instead of blocking for ever.
  close(signal_pipe[1]);
  EXPECT_EQ(read(signal_pipe[0], &letter, 1), 1);
  close(signal_pipe[0]);
  usleep(delay);
  kill(child, SIGKILL);
  // Waits until the child is really gone; otherwise it might still hold the folder when the caller
  // opens it.
  waitpid(child, nullptr, 0);
}

TEST_F(StorageTest, AKillInMidWriteLeavesTheOldStateOrTheNew) {
  // Delays of 0, 700 and so on up to 19600 microseconds make 29 kills. The folder is shared by all
  // rounds, so each one starts from what the last kill left.
  for (useconds_t delay = 0; delay < 20'000; delay += 700) {
    KillWhileSaving(folder_.path(), delay);
    Storage storage(folder_.path());
    const std::string gold = storage.prefs().GetString("gold");
    ASSERT_FALSE(gold.empty());
    // Compared inside ASSERT_TRUE so that a failure does not print 80,000 letters.
    ASSERT_TRUE(storage.prefs().GetString("goods") == gold) << "killed after " << delay << " us";
    const Entries backup = storage.prefs().ReadBackup();
    ASSERT_TRUE(backup.at("gold") == backup.at("goods")) << "killed after " << delay << " us";
  }
  EXPECT_FALSE(fs::exists(folder_.path() / "save.db.damaged-1"));
}

// While it lives, no file can grow beyond a limit.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &usual_);
    // Only the soft limit is lowered. The hard one stays, so the destructor may raise the soft
    // limit again without privileges.
    const rlimit small{bytes, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FullDisk() {
    // The limit goes first, while the signal is still ignored, and only then does the old handler
    // return.
    setrlimit(RLIMIT_FSIZE, &usual_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  // Runs before the constructor's body, so the signal is ignored by the time the limit drops. An
  // oversized write then fails with an error instead of ending the process.
  sighandler_t handler_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit usual_{};
};

TEST_F(StorageTest, AFullDiskFailsTheWholeWriteAndTheNextOneMakesUpForIt) {
  Storage storage(folder_.path());
  ASSERT_TRUE(storage.prefs().SetStrings(Pair('a', 10)));
  {
    // One text of 40,000 bytes fits under the limit, but the two together, 80,000, do not.
    const FullDisk room_for_one_text(70'000);
    EXPECT_FALSE(storage.prefs().SetStrings(Pair('b')));
  }
  EXPECT_EQ(log_.errors.size(), 1U);
  EXPECT_EQ(Database(save_).Read("prefs"), Pair('a', 10));
  EXPECT_EQ(storage.prefs().ReadBackup(), Pair('a', 10));

  // Only gold is passed, yet goods must reach the disk as well: the failed write's texts are not
  // forgotten and go out with the next one.
  EXPECT_TRUE(storage.prefs().SetString("gold", Pair('b').at("gold")));
  EXPECT_TRUE(Database(save_).Read("prefs") == Pair('b'));
}

TEST_F(StorageTest, ADamagedDatabaseIsKeptAndTheBackupTakesItsPlace) {
  const auto scribble = [&](std::streamoff offset) {
    // Opening for both reading and writing keeps the rest of the file, where writing alone would
    // truncate it.
    std::fstream(save_, std::ios::in | std::ios::out).seekp(offset) << std::string(600, 'x');
  };
  const std::function<void()> damages[] = {
      [&] { scribble(0); },
      [&] { scribble(4096); },
      [&] { fs::resize_file(save_, 5000); },
      [&] { fs::resize_file(save_, 0); },
  };
  {
    Storage storage(folder_.path());
    storage.save_file().Save("launches", 4);
    storage.prefs().SetStrings(Pair('a'));
  }
  int count = 0;
  for (const auto& damage : damages) {
    SCOPED_TRACE(++count);
    damage();
    // Read before Storage opens, because opening sets the damaged file aside and puts another in
    // its place.
    const std::string remains = Contents("save.db");
    Storage storage(folder_.path());
    EXPECT_TRUE(storage.prefs().GetString("goods") == Pair('a').at("goods"));
    EXPECT_EQ(storage.save_file().Load("launches", 0), 4);
    // Every round damages the file restored in the round before, and the number rises so that
    // earlier remains are not overwritten.
    EXPECT_TRUE(Contents("save.db.damaged-" + std::to_string(count)) == remains);
  }
}

TEST_F(StorageTest, WithBothFilesDamagedANewSaveBeginsAndBothAreKept) {
  folder_.Write("save.db", "not a database");
  folder_.Write("save.backup.db", "nor is this");
  Storage storage(folder_.path());
  EXPECT_TRUE(storage.prefs().SetString("gold", "1"));
  EXPECT_EQ(storage.prefs().ReadBackup(), (Entries{{"gold", "1"}}));
  EXPECT_EQ(Contents("save.db.damaged-1"), "not a database");
  EXPECT_EQ(Contents("save.backup.db.damaged-1"), "nor is this");
}

TEST_F(StorageTest, SavingAVariableDoesNotCarryASpoiltPreferenceIntoTheBackup) {
  Storage(folder_.path()).prefs().SetString("gold", "100");
  // Goes straight to the database while no Storage is open, so the spoilt text is already there
  // when the next one loads.
  Database(save_).Update("prefs", {{"gold", "spoilt"}});
  Storage storage(folder_.path());
  storage.save_file().Save("launches", 2);
  EXPECT_EQ(storage.prefs().ReadBackup().at("gold"), "100");
}

}  // namespace
}  // namespace isles
