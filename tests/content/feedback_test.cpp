/*
 * Exercises two kinds of combat feedback that reuse their objects: a pool of particle effects and
 * the damage numbers on a canvas. Both are stepped through time and judged by which children are
 * active, where they are and which one is used next.
 */
#include "content/effects/effects.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/ui/text.hpp"
#include "game/combat/feedback/damage_display.hpp"
#include "game/combat/feedback/particle_pools.hpp"
#include "game/globals/global_variables.hpp"
#include "support/ui_test.hpp"

namespace isles {
namespace {

using ParticlePoolTest = WorldTest;

std::ptrdiff_t CountActive(const Object& parent) {
  return std::ranges::count_if(parent.children(), &Object::active);
}

TEST_F(ParticlePoolTest, GrowsOnlyForTheTemplateThatRanOutAndReusesWhatHasStopped) {
  Object& holder = world.AddRoot("pool");
  world.Build([&] {
    holder.Add<UncommonParticlePool>().particleTemplate = {EffectTemplate("respawn"),
                                                           EffectTemplate("smoke")};
  });
  auto& pool = holder.Get<UncommonParticlePool>();
  RunFrames();
  // Two templates with ten copies each, all waiting inactive.
  ASSERT_EQ(holder.children().size(), 20U);
  EXPECT_EQ(CountActive(holder), 0);

  // Ten copies serve the first ten calls. The eleventh, with i = 10, makes the pool add a child at
  // the end, hence the x of 10 below.
  for (int i = 0; i < 11; ++i) pool.PlayParticleInPool({i, 0, 0}, 0);
  RunFrames();
  ASSERT_EQ(holder.children().size(), 21U);
  const Object& eleventh = *holder.children().back();
  EXPECT_EQ(eleventh.name, "respawn");
  EXPECT_EQ(eleventh.transform().position(), Vec3(10, 0, 0));
  EXPECT_GT(eleventh.Get<ParticleSystem>().particle_count(), 0U);

  RunSeconds(3.0F);
  EXPECT_EQ(CountActive(holder), 0);
  EXPECT_EQ(&pool.GetPooledParticle(0).object(), holder.children()[0]);
  EXPECT_EQ(pool.GetPooledParticle(1).object().name, "smoke");
  EXPECT_EQ(holder.children().size(), 21U);
}

class DamageNumbersTest : public UiTest {
 protected:
  DamageNumbersTest() {
    world.Build([&] { numbers = &AddDamageNumbers(canvas, {}, 60.0F, Victim::kEnemy); });
    // A static that outlives the fixture, so the destructor sets it back to 0 for the tests that
    // follow.
    GlobalVariables::deltaTime = kTestFrameSeconds;
  }
  ~DamageNumbersTest() override { GlobalVariables::deltaTime = 0.0F; }

  DamageDisplayController& Label(int index) const { return *numbers->damageDisplayer.at(index); }

  ParentDamageDisplayController* numbers = nullptr;
};

TEST_F(DamageNumbersTest, ANumberRisesChangesColourFallsAndShrinksAway) {
  DamageDisplayController& label = Label(0);
  const Transform& place = label.transform();
  // Each of its steps waits 0.02 s, so each of these frames is one step.
  const auto steps = [&](int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(0.021F);
  };
  label.DamageStartDisplay(-25, 0.5F, 10.0F, 70.0F);
  EXPECT_EQ(label.text->text(), "-25");
  EXPECT_NE(label.text->color, label.endColor);

  // Counted from the start, the colour is done by step 22, the number has dropped below its origin
  // at full size by step 49, is shrinking at 53 and has switched itself off by 57.
  steps(22);
  EXPECT_THAT(label.text->color, IsNear(label.endColor, 1e-4F));
  EXPECT_GT(place.local_position().x, 3.0F);
  EXPECT_GT(place.local_position().y, 4.5F);
  steps(27);
  EXPECT_LT(place.local_position().y, 0.0F);
  EXPECT_EQ(place.local_scale(), Vec3(1.0F));
  steps(4);
  EXPECT_LT(place.local_scale().x, 0.7F);
  steps(4);
  EXPECT_FALSE(label.object().active());
}

TEST_F(DamageNumbersTest, LabelsAndThrowsAreUsedInTurnAndHidingTheBarStartsAgain) {
  numbers->number_holder.assign(50, {0.0F, 0.0F, 90.0F});
  // Entry 0 alone has an x of 30, so a label beyond x = 10 must have taken the first throw.
  numbers->number_holder[0].x = 30.0F;
  const auto took_first_throw = [&](int label) {
    return Label(label).transform().local_position().x > 10;
  };
  const int labels = static_cast<int>(numbers->damageDisplayer.size());
  // Makes 51 hits for 50 throws: hit 49 takes the last throw and hit 50 wraps round to the first.
  // Labels wrap by their own count, so with 20 of them hit 50 would land on label 10.
  for (int hit = 0; hit <= 50; ++hit) numbers->DisplayDamage(-hit);
  EXPECT_EQ(Label(50 % labels).text->text(), "-50");
  EXPECT_TRUE(took_first_throw(50 % labels));
  EXPECT_FALSE(took_first_throw(49 % labels));

  // Hiding the parent clears the numbers on show and resets both turns, so the next hit gets label
  // 0 and throw 0.
  numbers->object().SetActive(false);
  numbers->object().SetActive(true);
  EXPECT_EQ(CountActive(numbers->object()), 0);
  numbers->DisplayDamage(-7);
  EXPECT_EQ(Label(0).text->text(), "-7");
  EXPECT_TRUE(took_first_throw(0));
}

}  // namespace
}  // namespace isles
