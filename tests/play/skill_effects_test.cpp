// What skills are made of, and what a use leaves behind.

#include <algorithm>

#include "content/combat/skill_builder.hpp"
#include "engine/audio/audio_source.hpp"
#include "game/combat/effects/crowd_control.hpp"
#include "game/combat/effects/moving_skill.hpp"
#include "game/combat/effects/sub_skill_pool.hpp"
#include "game/combat/effects/throwing_skill.hpp"
#include "game/combat/weapons/weapon_slot_ui.hpp"
#include "play/fight_test.hpp"

namespace isles {
namespace {

class SkillEffectsTest : public FightTest {
 protected:
  void SetUp() override { EnterArena(); }

  // Counts the sounds that both loop and are playing. Other things in the world may loop too, so
  // callers compare with a count taken beforehand.
  int LoopsPlaying() {
    return static_cast<int>(std::ranges::count_if(
        world().FindAll<AudioSource>(),
        [](const AudioSource* source) { return source->loop && source->playing(); }));
  }
};

TEST_F(SkillEffectsTest, ThePoolLendsWhatIsFreeGrowsAndReportsHits) {
  // Keeps every object that reports a hit, so the test can tell which of those lent did so.
  struct Receiver final : ISubSkillHit {
    void SubSkillHitCallback(SubSkillObject& sub_object, Collider& /*other*/) override {
      hitters.push_back(&sub_object);
    }
    std::vector<SubSkillObject*> hitters;
  } receiver;
  SubSkillObjectPool& pool = *player().sub_skill_pool;
  const std::vector<SubSkillObject*> lent = pool.GetObjectFree(11, receiver);
  EXPECT_EQ(pool.object().children().size(), 11);

  // With a radius of 2 m, placed 3 m above the enemy's position, it reaches down to 1 m above that
  // point.
  lent[3]->SetColliderRadius(2.0F);
  lent[3]->transform().SetPosition(Dummy(kForward * 3.0F).transform().position() + kUp * 3.0F);
  // A few frames, so that the physics can find the overlap and report it.
  game().Step(3);
  EXPECT_THAT(receiver.hitters, testing::Contains(lent[3]));

  // Switching an object off is what gives it back to the pool. The first free one is then lent
  // again, hence lent[0].
  for (SubSkillObject* object : lent) object->object().SetActive(false);
  EXPECT_EQ(&pool.GetPooledObject(), lent[0]);
}

TEST_F(SkillEffectsTest, AStunEndsByItselfOnlyIfItHasADuration) {
  StunSkill_SO::StuntTarget(1.0F, player());
  game().StepSeconds(0.9F);
  EXPECT_TRUE(player().IsStunt);
  game().StepSeconds(0.2F);
  EXPECT_FALSE(player().IsStunt);

  // A duration of zero means no end at all, not an immediate one.
  StunSkill_SO::StuntTarget(0.0F, player());
  game().StepSeconds(2.0F);
  EXPECT_TRUE(player().IsStunt);
}

TEST_F(SkillEffectsTest, ADelayedDrawWaitsForItsTimeOrForAStepAndHoldsTheHotbar) {
  // The parent of the weapon's model tells where it is: in the hand when drawn, on the chest when
  // put away.
  const Object& katana = *Wield("sword_0002").weaponModel;
  WeaponSlotUI& slot = *The<WeaponSlotUIManager>().slotSecond;
  // The weapon counts as put away at once, but its model stays in the hand for 0.4 s: still there
  // at 0.3 s, on the chest by 0.8 s.
  slot.DeSelectThisWeapon(0.4F);
  EXPECT_EQ(State().player.weapon, std::nullopt);
  game().StepSeconds(0.3F);
  EXPECT_EQ(katana.parent(), player().holdingRightHand);
  game().StepSeconds(0.5F);
  EXPECT_EQ(katana.parent(), player().holdingChest);

  slot.SelectThisWeapon(5.0F);
  // While the draw is pending the hotbar takes no other weapon, so this press must change nothing.
  Press("weapon_1");
  EXPECT_EQ(State().player.weapon, "sword_0002");
  EXPECT_EQ(katana.parent(), player().holdingChest);
  // A step ends the wait early: after 0.1 s the model is in the hand, though the delay was 5 s.
  fingers().SteerAlong(kForward);
  game().StepSeconds(0.1F);
  EXPECT_EQ(katana.parent(), player().holdingRightHand);
}

TEST_F(SkillEffectsTest, ADashOutOfAFollowThroughIsAChainedOne) {
  const SkillBaseObjectPart& tackle = *Wield("fighting_0001").Weapon_Skill_SKOP_List[1];
  Press("skill_1");
  // The skill has reached its full end but its animation may still be following through, and a
  // dash from there plays the chained move.
  ASSERT_TRUE(game().StepUntil([&] { return tackle.isSkillFullEnd; }, 1.0F));
  fingers().Tap("dash");
  game().Step(2);
  EXPECT_EQ(Animation(), "dash2dash1");
}

TEST_F(SkillEffectsTest, AWhirlwindLeavesNoLoopSoundingHoweverItEnds) {
  SkillBaseObjectPart& whirlwind = *Wield("sword_0002").Weapon_Skill_SKOP_List[2];
  // Taken before the first use, so that a loop left sounding shows as one more than this.
  const int loops = LoopsPlaying();
  // Cut short before its loop begins, and after.
  for (const float seconds : {0.1F, 0.5F}) {
    // Clears the cooldown, or the second round could not use the skill again so soon.
    whirlwind.cooldown_timer = 0.0F;
    fingers().Tap("skill_2");
    game().StepSeconds(seconds);
    EXPECT_EQ(LoopsPlaying(), seconds > 0.2F ? loops + 1 : loops);
    whirlwind.CancelOrDoneSkill();
    game().StepSeconds(0.5F);
    EXPECT_EQ(LoopsPlaying(), loops);
  }
  // Let run to its end.
  whirlwind.cooldown_timer = 0.0F;
  fingers().Tap("skill_2");
  ASSERT_TRUE(game().StepUntil([&] { return whirlwind.isSkillStart; }, 0.5F));
  ASSERT_TRUE(game().StepUntil([&] { return whirlwind.isSkillFullEnd; }, 5.0F));
  game().Step();
  EXPECT_EQ(LoopsPlaying(), loops);
}

TEST_F(SkillEffectsTest, ThrownBladesLeaveTheHandsAndAreBackBeforeTheNextThrow) {
  const WeaponObjectPart& katanas = Wield("sword_0002");
  SkillBaseObjectPart& blades = *katanas.Weapon_Skill_SKOP_List[1];
  // One of the blades in the weapon's model, hidden while its thrown double is in the air.
  const Object& held = *katanas.weaponModel->children().front();
  fingers().Tap("skill_1");
  game().StepSeconds(0.7F);
  ASSERT_EQ(blades.object().parent(), nullptr);
  EXPECT_FALSE(held.active());

  // Allows a second throw while the blades of the first are still away from the player. Within two
  // frames they must be back at the player, with the held ones shown again.
  blades.cooldown_timer = 0.0F;
  fingers().Tap("skill_1");
  game().Step(2);
  EXPECT_TRUE(blades.isSkillStart);
  EXPECT_LT(glm::distance(blades.transform().position(), PlayerPosition()), 1.0F);
  EXPECT_TRUE(held.active());
}

TEST_F(SkillEffectsTest, ABlowShakesAPlayerWhoStandsButNotOneWhoRuns) {
  EnemyBase& enemy = Dummy(kForward * -2.0F);
  Hurt(enemy, 1);
  game().Step();
  EXPECT_EQ(Animation(), "L_Hit");
  // The same blow as before, now on a running player, must leave the running animation alone.
  fingers().SteerAlong(kForward);
  game().Step(3);
  Hurt(enemy, 1);
  game().Step();
  EXPECT_EQ(Animation(), "Run");
}

// A probe from the feet themselves, which rest on the ground, would find nothing below them.
TEST_F(SkillEffectsTest, TheGroundAheadIsFoundFromFeetOnIt) {
  // Lets the player settle on the ground first.
  game().StepSeconds(0.5F);
  EXPECT_THAT(ThrowingObjectSkill_SO::GetForwardGroundHit(player(), kForward, 2.0F),
              IsNear(PlayerPosition() + kForward * 2.0F, 0.1F));
}

// A zero direction adds nothing, and a push with no time to stop in has nothing to slow it down
// rather than a speed that is not a number.
TEST_F(SkillEffectsTest, ADashImpactWithNoDirectionOrNoTimeStaysANumber) {
  const Vec3 moving{0.0F, 0.0F, 3.0F};
  const Impulse same = MovingSkill_SO::AddDashImpact(player(), {}, 50.0F, moving, 0.5F, false);
  EXPECT_EQ(same.impact, moving);
  // The speed is lost evenly over the time given: 3 m/s over 0.5 s is 6 m/s each second.
  EXPECT_FLOAT_EQ(same.speedDecrease, 6.0F);
  const Impulse still = MovingSkill_SO::AddDashImpact(player(), {}, 50.0F, {}, 0.0F, false);
  EXPECT_EQ(still.impact, Vec3{});
  EXPECT_EQ(still.speedDecrease, 0.0F);
}

TEST_F(SkillEffectsTest, ANumberThatItsKindNeverReadsIsRefused) {
  // Builds the same skill for whichever kind is asked for, so the kind alone decides whether the
  // force is read or refused.
  const auto read = [](const std::string& kind) {
    return ReadSkill(
        "skill",
        DataNode::Parse(
            R"({"times": {"end": 1}, "force": 9, "effect": "hand_first", "kind": ")" + kind + "\"}",
            "test"));
  };
  EXPECT_NO_THROW(read("tackle"));
  EXPECT_THROW(read("ground_smash"), LoadError);
}

}  // namespace
}  // namespace isles
