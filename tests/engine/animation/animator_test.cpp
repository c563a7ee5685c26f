/*
 * Drives an Animator over a one-bone figure with controllers built by hand, so each expected
 * position can be worked out on paper. State hooks write to one log string, which shows the order
 * of entering, updating and leaving, while the bone's position shows the blending. Two further
 * tests cover the sampling of channels and the messages for bad controller files.
 */
#include "engine/animation/animator.hpp"

#include <cmath>
#include <list>

#include "engine/assets/animation_clip.hpp"
#include "engine/assets/assets.hpp"
#include "engine/core/temp_folder.hpp"
#include "support/world_test.hpp"

namespace isles {
namespace {

using Controller = AnimatorController;

constexpr int kSpeed = HashName("Speed");

// Channels, hooks and controllers outlive the world, whose animator still points at them.
struct Graph {
  // A one-second clip that slides the only bone in a straight line.
  Controller::Motion Slide(const Vec3& from, const Vec3& to, float blend_value = 0) {
    // With keys at 0 and 1 s, the bone at time t is at from + t * (to - from).
    const AnimationChannel& channel = channels.emplace_back(
        AnimationChannel{.times = {0, 1}, .values = {Vec4(from, 0), Vec4(to, 0)}, .node = "bone"});
    return {.blend_value = blend_value, .clip_seconds = 1, .tracks = {{&channel, 0}}};
  }

  Controller::State& AddState(Controller& to, const std::string& name, Controller::Motion motion) {
    // Writes "+a " on entering state a, "a " on an update and "-a " on leaving. The name is
    // captured by value because the hook lives on after this call.
    const auto note = [this, name](const char* what) {
      return [this, name, what](Animator&) { log += what + name + " "; };
    };
    const StateHook& hook = hooks.emplace_back(StateHook{note("+"), note(""), note("-")});
    to.bones = {"bone"};
    return to.states.emplace_back(Controller::State{
        .name = name, .id = HashName(name), .motions = {std::move(motion)}, .hooks = {&hook}});
  }

  // Lists, because tracks and states keep pointers to the elements, and a list does not move them
  // when it grows.
  std::list<AnimationChannel> channels;
  std::list<StateHook> hooks;
  Controller controller;
  Controller other;
  std::string log;
};

// Graph has to stay the first base: it is then built before the world and destroyed after it.
class Animation : public Graph, public WorldTest {
 protected:
  Animator& Start() { return figure.Add<Animator>(controller); }
  Vec3 bone_position() const { return bone.transform().local_position(); }
  std::string LogAfter(float seconds) {
    world.RunFrame(seconds);
    return std::exchange(log, "");
  }

  Object& figure = world.AddRoot("figure");
  Object& bone = figure.AddChild("bone");
};

TEST_F(Animation, ACrossFadeEntersTheNewStateFirstAndLeavesTheOldOneWhenItEnds) {
  AddState(controller, "a", Slide({0, 0, 0}, {0, 0, 0}));
  AddState(controller, "b", Slide({0, 4, 0}, {0, 4, 0}));
  Animator& animator = Start();
  EXPECT_EQ(LogAfter(0.1F), "+a a ");

  animator.CrossFade(HashName("b"), 0.2F);
  // The fade is 0.05 / 0.2, a quarter, done, and a quarter of 4 is the height of 1 below. Once
  // 0.25 s have passed it is over: the old state is updated one last time and then left.
  EXPECT_EQ(LogAfter(0.05F), "+b a b ");
  EXPECT_THAT(bone_position(), IsNear(Vec3(0, 1, 0), 1e-4F));
  EXPECT_EQ(LogAfter(0.1F), "a b ");
  EXPECT_EQ(LogAfter(0.1F), "a b -a ");

  // Play has no fade, so here the old state is left before the new one is entered.
  animator.Play(HashName("a"));
  EXPECT_EQ(LogAfter(0.01F), "-b +a a ");
  EXPECT_EQ(bone_position(), Vec3(0));
}

TEST_F(Animation, ATransitionWaitsForItsExitTimeAndABlendFollowsItsParameter) {
  // Target 1 is the index of `move`, which is added next. Speed meets the condition at once, yet
  // the exit time holds the change back until half of the one-second clip has played.
  AddState(controller, "land", Slide({0, 0, 0}, {0, 0, 0})).transitions = {
      {.target = 1, .conditions = {{kSpeed, true, 0.1F}}, .exit_time = 0.5F}};
  Controller::State& move = AddState(controller, "move", Slide({0, 0, 0}, {0, 0, 0}));
  move.blend_parameter = kSpeed;
  move.motions.push_back(Slide({8, 0, 0}, {8, 0, 0}, 4));
  Animator& animator = Start();

  animator.SetFloat(kSpeed, 1);
  RunSeconds(0.45F);
  EXPECT_EQ(animator.state()->name, "land");
  RunSeconds(0.1F);
  // Speed 1 lies a quarter of the way from 0 to 4, and a quarter of 8 is 2.
  EXPECT_THAT(bone_position(), IsNear(Vec3(2, 0, 0), 1e-4F));
}

TEST_F(Animation, ASwapKeepsTheParametersAndDeactivationResetsThem) {
  AddState(controller, "a", Slide({0, 0, 0}, {0, 0, 0}));
  AddState(other, "idle", Slide({1, 0, 0}, {1, 0, 0}));
  AddState(other, "die", Slide({2, 0, 0}, {2, 0, 0}));
  other.parameters = {{kSpeed, 1}};
  Animator& animator = Start();
  animator.SetFloat(kSpeed, 5);
  animator.SetController(other);
  // State a has no update in the log because the swap came before the first frame.
  EXPECT_EQ(LogAfter(0.1F), "+a -a +idle idle ");
  EXPECT_EQ(animator.GetFloat(kSpeed), 5);

  animator.Play(HashName("die"));
  RunFrames();
  figure.SetActive(false);
  figure.SetActive(true);
  // An x of 1 means `idle`, the first state, already posed although no frame has run since the
  // reactivation.
  EXPECT_EQ(bone_position(), Vec3(1, 0, 0));
  EXPECT_EQ(animator.GetFloat(kSpeed), 1);
}

TEST_F(Animation, RootMotionCarriesTheObjectOnlyWhileItIsOn) {
  Controller::Motion walk = Slide({0, 0, 0}, {0, 0, 2});
  walk.root_motion = walk.tracks[0].channel;
  AddState(controller, "walk", walk).loop = true;
  figure.transform().SetRotation(FromYaw(90));
  Animator& animator = Start();
  // The clip walks 2 a second along z, which the yaw of 90 turns towards x. This first half second
  // must not move the figure; the next 1.25 s give 2.5 and run past the end of the loop, where the
  // clip's jump back must not pull the figure with it.
  RunSeconds(0.5F);
  animator.apply_root_motion = true;
  RunSeconds(1.25F);
  EXPECT_THAT(figure.transform().position(), IsNear(Vec3(2.5F, 0, 0), 1e-3F));
  EXPECT_EQ(bone_position(), Vec3(0));
}

// A channel whose keys are known to be evenly spaced must sample exactly as one searched from
// scratch, whether its keys are even, uneven, repeated or alone, at the keys and between them.
TEST(SampleChannel, SpacedKeysGiveWhatASearchGives) {
  std::vector<float> baked;
  for (int i = 0; i <= 30; ++i) baked.push_back(static_cast<float>(i) / 30.0F);
  const std::vector<std::vector<float>> key_times{
      {0, 1}, {0, 0.5F, 1, 1.5F}, {0.2F, 0.25F, 0.9F, 3}, {0, 1, 1, 2}, {1}, {2, 2}, baked};
  for (const std::vector<float>& times : key_times) {
    AnimationChannel searched{.times = times};
    for (std::size_t i = 0; i < times.size(); ++i) {
      // Values grow with the index, so a sample taken from the wrong pair of keys shows.
      searched.values.emplace_back(static_cast<float>(i), 2.0F * static_cast<float>(i), 0, 0);
    }
    AnimationChannel spaced = searched;
    SpaceKeys(spaced);
    std::vector<float> samples{-1, times.back() + 1};
    for (const float time : times) {
      // One float step to either side of a key is where rounding could choose the neighbouring
      // interval.
      samples.insert(samples.end(), {time, std::nextafter(time, -10.0F),
                                     std::nextafter(time, 10.0F), time + 0.01F, time - 0.01F});
    }
    for (float time = -0.5F; time < times.back() + 0.5F; time += 0.013F) samples.push_back(time);
    for (const float time : samples) {
      EXPECT_EQ(SampleChannel(spaced, time), SampleChannel(searched, time)) << time;
    }
  }
}

TEST_F(Animation, ABadControllerIsRefusedWithItsField) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"({"clip": "nope"})", "states.Idle.clip: expected a clip of"},
      {R"({"clip": "chest_open", "loop": 1})", "states.Idle.loop: expected true or false"},
      {R"({"clip": "chest_open", "hooks": ["Nope"]})", "hooks[0]: expected the name of a state h"},
      {R"({"clip": "chest_open", "transitions": [{"to": "Nope"}]})", "to: expected the name of a"},
      {R"({"blend": "Open", "clips": []})", "states.Idle.blend: expected a float parameter"}};
  const TempFolder folder;
  for (const auto& row : cases) {
    // Each row supplies the body of the state `Idle` in an otherwise complete file. `Open` is
    // declared as false, not as a number, which is why the last row's blend on it is refused.
    const auto file =
        folder.Write("graph.json", R"({"clips": "models/props/chest.glb", "default": "Idle",
                          "parameters": {"Open": false}, "states": {"Idle": )" +
                                       row.first + "}}");
    EXPECT_THAT([&] { world.Get<Assets>().Get<Controller>(file.string()); },
                testing::ThrowsMessage<LoadError>(testing::AllOf(testing::HasSubstr("graph.json"),
                                                                 testing::HasSubstr(row.second))));
  }
}

}  // namespace
}  // namespace isles
