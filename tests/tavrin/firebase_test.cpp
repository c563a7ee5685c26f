/*
 * Starts a manager with tracking and remote configuration on the local services and checks what
 * reaches the analytics file and the variables. Launch makes a new world on the same data folder,
 * so a second call acts as the next start of the game. Each variable can take its authored,
 * default or fetched value, and these differ, so the text from ValuesAfterALaunch tells which
 * source won. The log capture lasts for the whole test and spans all its launches.
 */
#include <filesystem>
#include <string>

#include "support/services_test.hpp"
#include "tavrin/firebase/firebase_manager.hpp"
#include "tavrin/firebase/remote_config.hpp"
#include "tavrin/firebase/tracking.hpp"

namespace isles::tavrin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Logger final : public TTracking {};

class FirebaseTest : public ServicesTest {
 protected:
  // Every variable starts as neither its default nor its remote value.
  void Launch() {
    Restart();
    Object& root = world().AddRoot("firebase");
    auto& manager = root.Add<FirebaseManager>();
    manager.trackingManager = &root.Add<FirebaseTrackingManager>();
    manager.remoteConfigManager = &root.Add<FirebaseRemoteConfigManager>();
    // Placed on a child, so that the manager has to look below itself to find it.
    logger_ = &root.AddChild("logger").Add<Logger>();
    AddEntry<bool>(root, "flag", false, true);
    AddEntry<float>(root, "speed", 0.0F, 1.5F);
    AddEntry<int>(root, "lives", 0, 3);
    AddEntry<std::string>(root, "motto", "", "ahoy");
  }

  template <typename T>
  void AddEntry(Object& root, const char* key, const T& authored, const T& default_value) {
    auto& entry = root.AddChild(key).Add<TRemoteConfig<T>>();
    entry.remoteKey = key;
    entry.defaultValue = default_value;
    entry.reference = authored;
  }

  template <typename T>
  T Value() {
    // There is one entry for each type, so the type alone picks the variable.
    return world().FindFirst<TRemoteConfig<T>>()->reference.Value();
  }

  std::string ValuesAfterALaunch() {
    Launch();
    // Gives the check and the fetch frames in which to finish.
    RunSeconds(0.5F);
    return fmt::format("{} {} {} {}", Value<bool>(), Value<float>(), Value<int>(),
                       Value<std::string>());
  }

  Logger* logger_ = nullptr;
};

TEST_F(FirebaseTest, OnlyLoggersBelowTheManagerAreHeardAndOnlyAfterTheCheck) {
  Launch();
  auto& outsider = world().AddRoot("outsider").Add<Logger>();
  logger_->LogEvent("early", {});
  RunSeconds(0.1F);
  outsider.LogEvent("outside", {});
  logger_->LogEvent("hit", {{"damage", -37}, {"by", "海盗\n"}, {"share", 0.5}});
  // "early" came before the check was over and "outside" from an object not below the manager. The
  // text keeps its characters as UTF-8, and only the line break is escaped.
  EXPECT_EQ(ReadFile(folder.path() / "analytics.jsonl"),
            R"({"event":"hit","params":{"damage":-37,"by":"海盗\n","share":0.5}})"
            "\n");
}

TEST_F(FirebaseTest, AFailedCheckLeavesBothServicesOff) {
  std::filesystem::remove(folder.path() / "analytics.jsonl");
  // A folder in the place of the file is what makes the check fail.
  std::filesystem::create_directory(folder.path() / "analytics.jsonl");
  // The authored values remain: after a failed check not even the defaults are applied.
  EXPECT_EQ(ValuesAfterALaunch(), "false 0 0 ");
  EXPECT_FALSE(logger_->readyToLog);
  EXPECT_THAT(log.errors, ElementsAre("Could not resolve all Firebase dependencies: Missing"));
}

TEST_F(FirebaseTest, FetchedValuesApplyAtTheNextStart) {
  folder.Write("remote_config.json", R"({"flag": false, "speed": 2, "lives": "9", "motto": "yo"})");
  // The first launch only fetches and shows the defaults; the second applies what was fetched,
  // with the string "9" read as a number.
  EXPECT_EQ(ValuesAfterALaunch(), "true 1.5 3 ahoy");
  EXPECT_THAT(
      log.infos,
      testing::Contains("Default RemoteConfig: flag: true\nspeed: 1.5\nlives: 3\nmotto: ahoy"));
  EXPECT_EQ(ValuesAfterALaunch(), "false 2 9 yo");
}

TEST_F(FirebaseTest, AFractionIsReadInFullAndThenNarrowed) {
  folder.Write("remote_config.json", R"({"speed": 1e-50})");
  ValuesAfterALaunch();
  // 1e-50 is too small for a float and becomes 0 without a warning. Keys the file lacks keep their
  // defaults.
  EXPECT_EQ(ValuesAfterALaunch(), "true 0 3 ahoy");
  EXPECT_THAT(log.warnings, testing::IsEmpty());
}

TEST_F(FirebaseTest, AWholeNumberBeyond32BitsIsRefusedRatherThanCutShort) {
  // This is 2^32 + 5, which would turn into 5 if cut to 32 bits.
  folder.Write("remote_config.json", R"({"lives": 4294967301})");
  ValuesAfterALaunch();
  // A refused value leaves the authored 0 and does not fall back to the default 3.
  EXPECT_EQ(ValuesAfterALaunch(), "true 1.5 0 ahoy");
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("lives")));
}

TEST_F(FirebaseTest, WhatDoesNotConvertOrParseLeavesTheVariablesAlone) {
  folder.Write("remote_config.json", R"({"flag": "maybe", "speed": 1e60, "lives": 2.5})");
  ValuesAfterALaunch();
  // "maybe" is no bool, 1e60 exceeds a float and 2.5 is not whole. The motto is absent from the
  // file and so gets its default.
  EXPECT_EQ(ValuesAfterALaunch(), "false 0 0 ahoy");
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("flag"), HasSubstr("speed"), HasSubstr("lives")));

  folder.Write("remote_config.json", R"({"flag": )");
  // One unreadable file stops everything: the motto, too, keeps its authored empty text instead of
  // the default.
  EXPECT_EQ(ValuesAfterALaunch(), "false 0 0 ");
  EXPECT_THAT(log.warnings.back(), HasSubstr("remote_config.json"));
}

}  // namespace
}  // namespace isles::tavrin
