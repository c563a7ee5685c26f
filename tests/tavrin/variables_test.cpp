/*
 * Tests variables, references and collections, first while one world runs and then across a
 * restart. The fixture keeps one set of assets in the world; a restart rebuilds it with its
 * authored values, while the save file stays. `RestartAndLoad` then has a `SaveLoadManager` fill
 * the fresh assets, so a value read afterwards shows whether it was stored.
 */
#include <string>
#include <vector>

#include "engine/storage/storage.hpp"
#include "support/services_test.hpp"
#include "tavrin/events/collection.hpp"
#include "tavrin/events/game_event_listener.hpp"
#include "tavrin/events/reference.hpp"
#include "tavrin/save_load/save_load_manager.hpp"

namespace isles::tavrin {
namespace {

using testing::ElementsAre;

// The assets of one run.
struct Saved {
  // The authored 5 differs from the load default 3, and the authored port from an empty list, so a
  // load that finds nothing stored still shows.
  Saved()
      : lives({.name = "lives",
               .value = 5,
               .isClamped = true,
               .maxClampedValue = 10,
               .saveLoadAllow = true,
               .saveLoadKey = "lives",
               .saveLoadDefaultValue = 3}),
        curve({.saveLoadAllow = true, .saveLoadKey = "curve"}),
        unsaved({.value = "authored", .saveLoadKey = "unsaved"}),
        ports({.list = {"authored"}, .saveLoadAllow = true, .saveLoadKey = "ports"}) {}

  IntVariable lives;
  CurveVariable curve;
  StringVariable unsaved;
  StringCollection ports;
  GameEvent loaded;
};

class VariablesTest : public ServicesTest {
 protected:
  Saved& saved() { return world().Get<Saved>(); }
  SaveFile& file() { return world().Get<Storage>().save_file(); }

  // Returns how often the data was announced.
  int RestartAndLoad() {
    Restart();
    Object& object = world().AddRoot("loader");
    auto& loader = object.Add<SaveLoadManager>();
    // The empty slot comes before the curve, so loading must step over it and not stop there.
    loader.variablesSettings.Variables = {&saved().lives, nullptr, &saved().curve,
                                          &saved().unsaved};
    loader.collectionsSettings.Collections = {&saved().ports};
    loader.eventDataLoaded = &saved().loaded;
    int announced = 0;
    Listen(object, saved().loaded).Add([&] { ++announced; });
    RunSeconds(0.1F);
    return announced;
  }
};

TEST_F(VariablesTest, AChangeIsAnnouncedBeforeItIsStoredAndEveryAssignmentRaises) {
  IntVariable& lives = saved().lives;
  std::vector<std::string> heard;
  lives.on_change.Add(
      [&](int next) { heard.push_back(fmt::format("{}>{}", lives.Value(), next)); });
  Listen(world().AddRoot("listener"), lives).Add([&] { heard.push_back(lives.ToString()); });

  // Assigning 5 again raises the event alone and writes nothing. 15 is clamped to 10 and heard as
  // "5>10" while `Value()` still gives 5, and then stored. `SetBaseValue(-1)` is clamped to 0 and
  // heard likewise, but the file keeps 10.
  lives.Assign(5);
  EXPECT_FALSE(file().Contains("lives"));
  lives.Assign(15);
  lives.SetBaseValue(-1);
  EXPECT_THAT(heard, ElementsAre("5", "5>10", "10", "10>0", "0"));
  EXPECT_EQ(file().Load("lives", 0), 10);
}

TEST_F(VariablesTest, AReadOnlyVariableKeepsItsValueAndWarns) {
  BoolVariable locked({.name = "locked", .readOnly = true});
  locked.Assign(true);
  EXPECT_FALSE(locked.Value());
  EXPECT_THAT(log.warnings, ElementsAre("Tried to set value on locked, but value is readonly!"));

  SceneVariable scene({.value = {.sceneName = "game"}, .raiseWarning = false});
  scene.Assign({.sceneName = "other"});
  EXPECT_EQ(scene.Value().sceneName, "game");
}

TEST_F(VariablesTest, AReferenceGoesThroughItsVariableUnlessItIsAConstant) {
  IntReference reference;
  EXPECT_FALSE(reference.IsValueDefined());
  reference = &saved().lives;
  reference.Assign(8);
  EXPECT_EQ(saved().lives.Value(), 8);

  // The reference now holds a value of its own, so writing 1 leaves the variable at 8.
  reference.useConstant = true;
  reference.Assign(1);
  EXPECT_EQ(reference.Value(), 1);
  EXPECT_EQ(saved().lives.Value(), 8);
}

TEST_F(VariablesTest, VariablesAndCollectionsSurviveARestart) {
  ASSERT_EQ(RestartAndLoad(), 1);
  EXPECT_EQ(saved().lives.Value(), 3);
  EXPECT_EQ(saved().ports.Count(), 0U);

  const Curve swell({{0.0F, 1.0F}, {0.3F, 2.5F}}, Curve::Shape::kSmooth);
  saved().lives.Assign(9);
  saved().curve.Assign(swell);
  saved().unsaved.Assign("changed");
  for (const char* port : {"reef", "cove", "reef", "bay"}) saved().ports.Add(port);
  saved().ports.Insert(0, "bay");
  // No "reef" may be left although it was added twice, while "bay" stays at both ends, since
  // `Insert` takes a value that the list already holds.
  saved().ports.Remove("reef");

  ASSERT_EQ(RestartAndLoad(), 1);
  EXPECT_EQ(saved().lives.Value(), 9);
  EXPECT_EQ(saved().curve.Value(), swell);
  EXPECT_EQ(saved().unsaved.Value(), "authored");
  EXPECT_THAT(saved().ports.List(), ElementsAre("bay", "cove", "bay"));
}

TEST_F(VariablesTest, EntriesOfTheWrongTypeLoadTheirDefaultsAndTheDataIsStillAnnounced) {
  file().Save("lives", std::string("many"));
  // Numbers in place of strings must give an empty list, not a partly filled one.
  file().Save("ports", std::vector<int>{1, 2});
  ASSERT_EQ(RestartAndLoad(), 1);
  EXPECT_EQ(saved().lives.Value(), 3);
  EXPECT_EQ(saved().ports.Count(), 0U);
  EXPECT_EQ(log.warnings.size(), 2U);
}

}  // namespace
}  // namespace isles::tavrin
