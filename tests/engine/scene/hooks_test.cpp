/*
 * Records the hooks that components receive as lines in one shared list, and compares them with
 * the order expected while worlds are built, run, paused and switched. A probe writes its object's
 * name and the hook, then runs a callback if the test has set one, which is how objects get
 * changed in the middle of a walk. Taken empties the list, so an expectation on it covers only
 * what happened since the last call.
 */
#include "engine/core/handlers.hpp"
#include "engine/scene/hook_order.hpp"
#include "engine/scene/scene_loader.hpp"
#include "support/world_test.hpp"

namespace isles {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

// Writes down every hook, and runs whatever the test has put under that hook's name.
class Probe : public Component {
 public:
  explicit Probe(Lines& lines) : lines_(lines) {}

  std::map<std::string, std::function<void()>> on;

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnStep() override { Note("step"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnPause() override { Note("pause"); }
  void OnResume() override { Note("resume"); }

  // The line is written before the callback runs, so a hook stands ahead of whatever it sets off.
  // The key is looked up first because on[hook] would insert an empty function, and calling that
  // throws.
  void Note(const std::string& hook) {
    lines_.push_back(object().name + " " + hook);
    if (on.contains(hook)) on[hook]();
  }

  Lines& lines_;
};

struct EarlyProbe : Probe {
  using Probe::Probe;
};

// The lines outlive the world, whose last hooks still write to them.
struct Notebook {
  Lines lines;
};

// Notebook has to stay the first base: bases are destroyed in reverse, so the world goes while the
// lines still stand.
class Hooks : public Notebook, public WorldTest {
 protected:
  Probe& AddProbe(const std::string& name) { return world.AddRoot(name).Add<Probe>(lines); }
  Lines Taken() { return std::exchange(lines, {}); }
};

TEST_F(Hooks, RunOnlyOnceTheSceneIsBuiltAndInTheStatedOrder) {
  world.hook_order().Early<EarlyProbe>();
  world.Schedule(Phase::kPhysics, [this](float) { lines.emplace_back("physics"); });
  world.Schedule(Phase::kAnimation, [this](float) { lines.emplace_back("animation"); });
  world.Schedule(Phase::kCamera, [this](float) { lines.emplace_back("camera"); });
  world.Build([this] {
    AddProbe("a");
    world.AddRoot("b").Add<EarlyProbe>(lines);
    EXPECT_THAT(lines, IsEmpty());
  });
  EXPECT_THAT(Taken(), ElementsAre("b create", "b enable", "a create", "a enable"));

  // Long enough for one fixed step, unlike the frames of 0.001 in other tests, which show no step
  // line.
  world.RunFrame(0.025F);
  EXPECT_THAT(Taken(), ElementsAre("b start", "a start", "b step", "a step", "physics", "b frame",
                                   "a frame", "animation", "b late", "a late", "camera"));
}

TEST_F(Hooks, AnObjectThatHidesItselfWhenCreatedStartsWhenItIsNextShown) {
  Probe* probe = nullptr;
  world.Build([&] {
    probe = &AddProbe("a");
    probe->on["create"] = [&] { probe->object().SetActive(false); };
  });
  RunFrames(3);
  EXPECT_THAT(Taken(), ElementsAre("a create"));

  probe->object().SetActive(true);
  world.RunFrame(0.001F);
  // Hidden and shown again, the probe is disabled and enabled once more but not started a second
  // time.
  probe->object().SetActive(false);
  probe->object().SetActive(true);
  world.RunFrame(0.001F);
  EXPECT_THAT(Taken(), ElementsAre("a enable", "a start", "a frame", "a late", "a disable",
                                   "a enable", "a frame", "a late"));
}

TEST_F(Hooks, MayAddHideAndDestroyObjectsDuringAWalk) {
  Probe& a = AddProbe("a");
  const Ref<Probe> b = &AddProbe("b");
  Probe& c = AddProbe("c");
  const Ref<Object> child = &b->object().AddChild("child");
  world.RunFrame(0.001F);
  a.on["frame"] = [&] {
    b->object().Destroy();
    b->object().Destroy();
    c.object().SetActive(false);
    AddProbe("d");
  };
  b->on["destroy"] = [&] { c.object().Destroy(); };
  Taken();

  world.RunFrame(0.001F);
  // b keeps its frame and late hooks, as destruction waits for the end of the frame, and
  // destroying it twice counts once. c is hidden at once and gets neither. d is created inside a's
  // hook but starts only after the frame walk, so it joins in from the late hooks on.
  EXPECT_THAT(Taken(),
              ElementsAre("a frame", "c disable", "d create", "d enable", "b frame", "d start",
                          "a late", "b late", "d late", "b disable", "b destroy", "c destroy"));
  EXPECT_FALSE(b);
  EXPECT_FALSE(child);
  EXPECT_EQ(world.object_count(), 2U);
}

TEST_F(Hooks, APausedWorldStandsStillUntilTheLastReasonGoes) {
  AddProbe("a");
  RunFrames();
  Taken();
  const double time = world.clock().real_time();
  world.Pause(PauseReason::kCovered);
  world.Pause(PauseReason::kBackground);
  // One reason is left, so the world stays paused: the five frames write nothing, and two pauses
  // give a single pause line.
  world.Resume(PauseReason::kBackground);
  RunFrames(5);
  world.Resume(PauseReason::kCovered);
  EXPECT_THAT(Taken(), ElementsAre("a pause", "a resume"));
  EXPECT_EQ(world.clock().real_time(), time);
}

TEST_F(Hooks, ALoadHoldsAtReadyAndThenReplacesAllButWhatIsKept) {
  const Ref<Probe> kept = &AddProbe("kept");
  const Ref<Probe> old = &AddProbe("old");
  kept->object().KeepAcrossScenes();
  auto& loader = world.Get<SceneLoader>();
  // Two loading steps that do nothing, then the function that builds the scene. The steps fill
  // progress up to 0.9, so one of two gives 0.45.
  loader.Register("next", {{[](World&) {}, [](World&) {}}, [this](World&) { AddProbe("new"); }});

  loader.BeginLoad("next");
  RunFrames();
  EXPECT_FLOAT_EQ(loader.progress(), 0.45F);
  RunFrames(10);
  EXPECT_EQ(loader.progress(), 0.9F);
  EXPECT_TRUE(old);

  loader.AllowActivation();
  RunFrames();
  EXPECT_EQ(loader.current(), "next");
  EXPECT_TRUE(kept);
  EXPECT_FALSE(old);
  EXPECT_THAT(lines, testing::Contains("new start"));
}

// As when the tap that closes an ad lets the load through: the new scene must not meet the
// next frame's touches before its start hooks.
TEST_F(Hooks, ASceneIsSwitchedToOnlyInAFrameThatStartsIt) {
  auto& loader = world.Get<SceneLoader>();
  loader.Register("next", {{}, [this](World&) { AddProbe("new"); }});
  loader.BeginLoad("next");
  loader.AllowActivation();
  world.Pause(PauseReason::kCovered);
  // This phase runs even while paused, so the world resumes in the middle of a frame that began
  // paused.
  world.Schedule(Phase::kPointers, [this](float) { world.Resume(PauseReason::kCovered); });

  for (int frame = 0; frame < 2; ++frame) {
    world.RunFrame(0.02F);
    if (loader.current() == "next") {
      EXPECT_THAT(lines, testing::Contains("new start"));
    }
  }
  // Without this, the check in the loop could pass by never being reached.
  EXPECT_EQ(loader.current(), "next");
}

TEST_F(Hooks, HandlersMayChangeTheirListWhileItIsInvoked) {
  Handlers<> handlers;
  Object& owner = world.AddRoot("owner");
  HandlerId second{};
  const HandlerId first = handlers.Add([&] {
    handlers.Remove(second);
    handlers.Add([this] { lines.emplace_back("added"); });
  });
  second = handlers.Add([this] { lines.emplace_back("removed"); });
  handlers.Add(&owner, [this] { lines.emplace_back("owned"); });

  handlers.Invoke();
  // The second handler is skipped though the walk had begun, and the one added waits for the next
  // Invoke.
  EXPECT_THAT(Taken(), ElementsAre("owned"));
  handlers.Remove(first);
  owner.Destroy();
  RunFrames();
  handlers.Invoke();
  EXPECT_THAT(Taken(), ElementsAre("added"));
}

}  // namespace
}  // namespace isles
