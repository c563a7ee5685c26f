// What the kinds of skill do at the edges of a use.

#include "engine/physics/collider.hpp"
#include "game/combat/skills/skill_base.hpp"
#include "game/locomotion/move_behaviour.hpp"
#include "play/fight_test.hpp"

namespace isles {
namespace {

class SkillSetsTest : public FightTest {
 protected:
  void SetUp() override { EnterArena(); }

  SkillBaseObjectPart& Part(std::string_view weapon, int slot) {
    return *Wield(weapon).Weapon_Skill_SKOP_List.at(slot);
  }

  // Taps its button and ends in the first frame of the run.
  void Use(const SkillBaseObjectPart& part, std::string_view button) {
    fingers().Tap(button);
    ASSERT_TRUE(game().StepUntil([&] { return part.isSkillStart; }, 0.1F));
  }

  void Face(const Vec3& direction) {
    fingers().SteerAlong(direction);
    game().StepSeconds(0.5F);
    fingers().ReleaseStick();
    game().StepSeconds(0.3F);
  }
};

TEST_F(SkillSetsTest, ADashGivenToAnEnemyGoesThroughItsMovesOnTheSpot) {
  EnemyBase& enemy = Dummy(kForward * 4.0F);
  SkillBaseObjectPart& dash =
      player().dash_skill->InitSkillObject(enemy, nullptr, nullptr, nullptr, nullptr);
  const Vec3 from = enemy.transform().position();
  enemy.StartRoutine(SkillBase::UseSkill(&dash, true, false, nullptr));
  ASSERT_TRUE(game().StepUntil([&] { return dash.isSkillStart; }, 0.1F));
  game().StepSeconds(2.0F);
  EXPECT_FALSE(dash.isSkillStart);
  EXPECT_LT(glm::length(Flat(enemy.transform().position() - from)), 0.1F);
  EXPECT_FALSE(player().isDashing);
}

// Standing on its owner's feet, it has no way to face but the world's forward.
TEST_F(SkillSetsTest, TheAirStrikeFacesAwayFromItsOwnerAndWalksAlongTheAim) {
  SkillBaseObjectPart& strike = Part("fruit_0001", 1);
  Face(kRight);
  const Vec3 from = PlayerPosition();
  Use(strike, "skill_1");
  EXPECT_THAT(strike.transform().forward(), IsNear(kForward, 0.01F));
  EXPECT_THAT(player().transform().forward(), IsNear(kRight, 0.05F));
  game().StepSeconds(0.33F + 4 * 0.3F + 0.1F);
  EXPECT_THAT(strike.transform().forward(), IsNear(kForward, 0.01F));
  EXPECT_NEAR(strike.transform().position().x - from.x, 12.2F, 0.3F);
}

// Back at its owner, the flying slash cuts whoever stands there until its hitbox's time is out.
TEST_F(SkillSetsTest, AThrownPartThatIsBackStillStrikesUntilItsHitboxGoesOff) {
  struct Case {
    const char* weapon;
    int slot;
    const char* button;
    // From the start of the run: the part is back, and its hitbox has gone off.
    float back;
    float off;
  };
  for (const Case& use : {Case{"sword_0001", 2, "skill_2", 0.85F, 1.05F},
                          Case{"fruit_0001", 0, "normal_attack", 0.45F, 0.55F}}) {
    SCOPED_TRACE(use.weapon);
    SkillBaseObjectPart& part = Part(use.weapon, use.slot);
    Use(part, use.button);
    game().StepSeconds(use.back - 0.1F);
    ASSERT_NE(part.object().parent(), &player().object());
    EnemyBase& beside = Dummy(kRight * 1.0F);
    game().StepSeconds(use.off - use.back + 0.1F);
    EXPECT_EQ(part.object().parent(), &player().object());
    EXPECT_LT(beside.CurrentHP(), kSturdy);
    EXPECT_FALSE(part.object().Get<Collider>().enabled());
    beside.object().SetActive(false);
    game().StepSeconds(1.0F);
  }
}

// Its last move comes 1.3 s in, whenever it has landed.
TEST_F(SkillSetsTest, TheRocketCrashPlaysAllItsMovesAfterAnEarlyLanding) {
  SkillBaseObjectPart& crash = Part("fruit_0001", 2);
  Use(crash, "skill_2");
  bool landed = false;
  bool last_move_again = false;
  float last_time = 0.0F;
  for (float seconds = 0.0F; seconds < 1.6F; seconds += kTestFrameSeconds) {
    game().Step();
    const bool landing = Animation() == "RocketCrash 2";
    if (landing && seconds < 1.25F) landed = true;
    if (landing && player().animator->state_time() < last_time) last_move_again = seconds > 1.27F;
    last_time = landing ? player().animator->state_time() : 0.0F;
  }
  EXPECT_TRUE(landed);
  EXPECT_TRUE(last_move_again);
}

// The full end of a cast releases its button, unless the button has gone to another weapon's skill:
// that would fire the other skill under a finger that still holds it.
TEST_F(SkillSetsTest, ACastThatOutlivesItsButtonLeavesTheNextSkillThere) {
  SkillBaseObjectPart& punch = Part("fighting_0001", 0);
  SkillBaseObjectPart& spin = Part("fruit_0002", 0);
  const Vec2 button = PointOf("normal_attack");
  fingers().Down(0, button);
  ASSERT_TRUE(game().StepUntil([&] { return spin.isSkillStart; }, 0.1F));
  Press("weapon_1");
  ASSERT_EQ(player().Entity_weaponHolding, punch.weapon);
  bool punched = false;
  for (float seconds = 0.0F; seconds < 2.0F; seconds += kTestFrameSeconds) {
    game().Step();
    punched |= punch.isSkillStart;
  }
  EXPECT_FALSE(spin.isSkillStart);
  EXPECT_FALSE(punched);
  fingers().Up(0, button);
  EXPECT_TRUE(game().StepUntil([&] { return punch.isSkillStart; }, 0.1F));
}

// Cut so short that it never leaves the hand, a thrown part still flies on through its linger
// phase; the rocket fist alone waits to be let go.
TEST_F(SkillSetsTest, AThrownPartLingersInFlightEvenIfItWasNeverLetGo) {
  for (const auto& [weapon, slot, button, flies] :
       {std::tuple{"sword_0001", 2, "skill_2", true},
        std::tuple{"fruit_0001", 0, "normal_attack", false}}) {
    SCOPED_TRACE(weapon);
    SkillBaseObjectPart& part = Part(weapon, slot);
    auto& times = const_cast<SkillBase&>(part.skill());
    times.animation_end_time = times.animation_fullEnd_time = times.animation_delayFullEnd_time =
        0.05F;
    Use(part, button);
    game().StepSeconds(0.15F);
    EXPECT_EQ(part.object().parent(), &player().object());
    EXPECT_EQ(glm::length(Flat(part.transform().local_position())) > 1.5F, flies);
    game().StepSeconds(1.0F);
  }
}

}  // namespace
}  // namespace isles
