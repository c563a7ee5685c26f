/*
 * Plays particle effects and blade trails and checks how many particles live and where they would
 * be drawn. `Play` writes the JSON to a file, loads it as an `Effect`, starts it on a new object
 * and counts its stop notices in `stops`. The fixture is itself the `BatchSink`: `Drawn` asks a
 * renderer to emit for the camera, `Draw` collects the corners, and no graphics device is needed.
 * The shipped effects are run as well.
 */
#include "engine/assets/assets.hpp"
#include "engine/core/temp_folder.hpp"
#include "engine/particles/effect.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/particles/trail.hpp"
#include "engine/render/camera.hpp"
#include "support/world_test.hpp"

namespace isles {
namespace {

using testing::HasSubstr;

class ParticlesTest : public WorldTest, public BatchSink {
 protected:
  ParticlesTest() { camera_.transform().SetPosition({0, 2, -30}); }

  const Effect& Load(std::string_view json) {
    // A new name for each effect, since an asset that has been loaded under a name stays loaded.
    const auto file = folder_.Write(std::to_string(++files_) + ".json", json);
    return world.Get<Assets>().Get<Effect>(file.string());
  }

  ParticleSystem& Play(std::string_view json) {
    auto& system = world.AddRoot("effect").Add<ParticleSystem>(Load(json));
    system.on_stopped.Add([this] { ++stops; });
    return system;
  }

  // The corners of what it would draw now.
  const std::vector<Vec3>& Drawn(const BatchRenderer& renderer) {
    // The returned list is reused, so the next call to `Drawn` overwrites it.
    corners_.clear();
    renderer.Emit(camera_.ViewFor(2.0F), *this);
    return corners_;
  }

  int stops = 0;

 private:
  void Draw(const Batch& batch) override {
    // Corners are taken through the indices, so a vertex shared by two triangles appears more than
    // once.
    for (const std::uint32_t i : batch.indices) corners_.push_back(batch.vertices[i].position);
  }

  Camera& camera_ = world.AddRoot("camera").Add<Camera>();
  TempFolder folder_;
  int files_ = 0;
  std::vector<Vec3> corners_;
};

TEST_F(ParticlesTest, ABurstAppearsWhereTheObjectIsLaterInTheFrameAndGivesOneStopNotice) {
  ParticleSystem& system = Play(R"({"duration": 0.1, "emitters": [{"sprite": "star", "count": 5,
      "facing": "flat", "life": 0.5, "velocity": [0, 4, 0], "grow": [0, 4]}]})");
  // Moved after `Play` but before the first frame, so the burst must wait for the object's place
  // in that frame.
  system.transform().SetPosition({7, 0, 0});
  RunSeconds(0.25F);
  EXPECT_EQ(system.particle_count(), 5U);
  const Bounds drawn = BoundsOf(Drawn(system));
  // After 0.25 s at 4 m/s the particles are 1 m up, and half way through their life `grow` has
  // gone from 0 to 2.
  EXPECT_THAT(drawn.center(), IsNear(Vec3(7, 1, 0), 0.01F));
  EXPECT_NEAR(drawn.size().x, 2.0F, 0.01F);

  // Stopped game time must neither age the particles nor end the effect.
  world.clock().SetTimeScale(0.0F);
  RunSeconds(1.0F);
  EXPECT_TRUE(system.playing());
  world.clock().SetTimeScale(1.0F);
  RunSeconds(1.0F);
  EXPECT_FALSE(system.playing());
  EXPECT_EQ(stops, 1);
}

TEST_F(ParticlesTest, ALoopEmitsEvenlyAtAnyFrameRateUntilItsLastCycle) {
  for (const int frames : {10, 37, 240}) {
    ParticleSystem& system = Play(R"({"duration": 0.2, "loop": true, "emitters": [
        {"sprite": "star", "every": 0.05, "life": 3}]})");
    for (int i = 0; i < frames; ++i) {
      // Playing what already plays must not start the cycle again.
      system.Play();
      world.RunFrame(0.93F / static_cast<float>(frames));
    }
    // One at 0 and then one every 0.05 s up to 0.90 make 19 in 0.93 s, whether a frame lasts 93 ms
    // or 4. With a life of 3 s none has died yet.
    EXPECT_EQ(system.particle_count(), 19U) << frames;
    system.loop = false;
    RunSeconds(1.0F);
    // The cycle under way runs from 0.8 to 1.0, so it still emits at 0.95 and then no more.
    EXPECT_EQ(system.particle_count(), 20U) << frames;
  }
}

TEST_F(ParticlesTest, HidingDropsTheParticlesWithoutANoticeAndShowingPlaysAgain) {
  ParticleSystem& system = Play(R"({"duration": 0.1, "emitters": [{"sprite": "star"}]})");
  RunFrames(2);
  system.object().SetActive(false);
  RunSeconds(2.0F);
  EXPECT_EQ(system.particle_count(), 0U);
  // Hiding is not an ending, so whoever waits for the stop notice hears nothing.
  EXPECT_EQ(stops, 0);
  system.object().SetActive(true);
  RunFrames();
  EXPECT_EQ(system.particle_count(), 1U);
}

TEST_F(ParticlesTest, ParticlesStayBehindUnlessTheyFollow) {
  ParticleSystem& system = Play(R"({"duration": 0.1, "emitters": [
      {"sprite": "star", "facing": "flat"}, {"sprite": "star", "facing": "flat", "follows": true}]})");
  RunFrames();
  system.transform().SetPosition({9, 0, 0});
  RunFrames();
  // Emitters are drawn in their order, so the first corner is from the one that stays and the last
  // from the one that follows. The tolerance leaves room for the half width of a star.
  EXPECT_NEAR(Drawn(system).front().x, 0.0F, 0.6F);
  EXPECT_NEAR(Drawn(system).back().x, 9.0F, 0.6F);
}

TEST_F(ParticlesTest, AFaultInAnEffectNamesItsField) {
  const std::pair<std::string, std::string> faults[] = {
      {R"("sprite": "teapot")", "sprite"},
      {R"("sprite": "star", "sped": 3)", "sped"},
      {R"("sprite": "star", "life": 0)", "life"},
      {R"("sprite": "star", "every": 0)", "every"},
      {R"("sprite": "star", "size": "big")", "size"},
      {R"("sprite": "star", "colors": [])", "colors"}};
  for (const auto& [fields, name] : faults) {
    // Both the file and the field have to be in the message.
    EXPECT_THAT([&] { Load(R"({"duration": 1, "emitters": [{)" + fields + "}]}"); },
                testing::ThrowsMessage<LoadError>(AllOf(HasSubstr(".json"), HasSubstr(name))));
  }
}

TEST_F(ParticlesTest, EveryEffectOfTheGameDrawsSomethingAndEnds) {
  for (const auto& file :
       std::filesystem::directory_iterator(world.Get<Assets>().PathOf("effects"))) {
    const std::string name = file.path().stem();
    // "sprites" lies in the same folder but is not played as an effect.
    if (file.path().extension() != ".json" || name == "sprites") continue;
    ParticleSystem& system = AddEffect(world.AddRoot("holder"), name);
    // Looping effects would otherwise never pass the check that they end.
    system.loop = false;
    RunSeconds(0.15F);
    EXPECT_FALSE(Drawn(system).empty()) << name;
    EXPECT_TRUE(std::ranges::all_of(Drawn(system), IsFinite)) << name;
    RunSeconds(4.0F);
    EXPECT_FALSE(system.playing()) << name;
  }
}

TEST_F(ParticlesTest, ABladeLeavesARibbonWhenSwungAndNoneWhenCarried) {
  Object& wielder = world.AddRoot("wielder");
  auto& trail = wielder.AddChild("blade").Add<Trail>();
  trail.wielder = &wielder;
  for (int i = 0; i < 10; ++i) {
    // The blade moves 1 m each frame here but stays still relative to its wielder, and only motion
    // relative to the wielder may leave a ribbon.
    wielder.transform().Translate(kRight);
    RunFrames();
  }
  EXPECT_TRUE(Drawn(trail).empty());

  for (int i = 0; i < 4; ++i) {
    trail.transform().Rotate({0, 30, 0});
    RunFrames();
  }
  EXPECT_FALSE(Drawn(trail).empty());
  // With the blade at rest, the ribbon has to fade away within this time.
  RunSeconds(0.3F);
  EXPECT_TRUE(Drawn(trail).empty());
}

}  // namespace
}  // namespace isles
