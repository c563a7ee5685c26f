/*
 * Uses each skill of each weapon in the table once against an enemy that stands still, and
 * compares what was seen with its row. SetUp wields the weapon and places the enemy, Use presses
 * the button until the skill runs, and Watch then steps frame by frame and keeps the greatest
 * effects. Afterwards ExpectAtRest checks that player and skill are back as they were. A second
 * test kills the player in the middle of each skill and uses it again.
 */
#include <algorithm>
#include <array>

#include "engine/navigation/nav_agent.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "game/locomotion/basic_behaviour.hpp"
#include "play/fight_test.hpp"

namespace isles {
namespace {

// Indexed by the slot of the skill.
constexpr std::array kButtons{"normal_attack", "skill_1", "skill_2"};

// One skill with what a single use must do. The distances are lower bounds, so a zero there asks
// for nothing.
struct SkillCase {
  const char* name;
  const char* weapon;
  int slot;
  const char* animation;
  // How far ahead the enemy stands.
  float distance;
  // Of the skill's own damage, and last hits of twice the weapon's.
  int hits = 1;
  int last_hits = 0;
  // The least that it does, in metres.
  float pushes = 0.0F;
  float lifts = 0.0F;
  float travels = 0.0F;
  // Its effect comes too late for a use that ends as it should.
  bool shows_no_effect = false;
};

// ThrownBlades must land two hits of its own damage and one last hit. With a weapon damage of 10
// and a modifier of 1.5, that would be 2 * 15 + 1 * 2 * 10 = 50.
constexpr std::array<SkillCase, 15> kSkills{{
    {"Punch", "fighting_0001", 0, "hand_cb_atk1", 1.5F, 1, 0, 0.3F},
    {"Tackle", "fighting_0001", 1, "QuickTackle", 4.0F, 1, 0, 5.0F, 1.5F, 4.0F},
    {"GroundSmash", "fighting_0001", 2, "GroundSmash", 3.0F, 1, 0, 5.0F, 1.5F},
    {"Slash", "sword_0001", 0, "sword_cutlass_atk1", 2.0F, 1, 0, 0.3F},
    {"DashSlash", "sword_0001", 1, "QuietRush", 5.0F, 1, 0, 0.0F, 0.0F, 4.0F},
    {"FlyingSlash", "sword_0001", 2, "AirSlash", 8.0F, 1, 0, 3.0F},
    {"KatanaCut", "sword_0002", 0, "sword_dualkatana_atk1", 2.0F, 1, 0, 0.3F},
    {"ThrownBlades", "sword_0002", 1, "Whirlwind", 3.0F, 2, 1, 8.0F, 1.5F},
    {"Whirlwind", "sword_0002", 2, "Tornado", 2.0F, 5, 0, 0.0F, 1.0F},
    {"RocketFist", "fruit_0001", 0, "MissileFist", 7.0F, 1, 0, 1.5F, 0.3F},
    {"AirStrike", "fruit_0001", 1, "AirStrike", 9.0F, 1, 0, 0.0F, 2.0F},
    {"RocketCrash", "fruit_0001", 2, "RocketCrash", 8.0F, 1, 0, 0.0F, 3.0F, 5.0F, true},
    {"Spin", "fruit_0002", 0, "RazorWind", 1.8F, 4, 0, 0.0F, 0.5F},
    {"SpinDash", "fruit_0002", 1, "TornadoAssault", 3.0F, 4, 0, 0.0F, 0.5F, 5.0F},
    {"SpinBurst", "fruit_0002", 2, "AirSlasher", 3.0F, 4, 1},
}};

// Makes GoogleTest show the row's name in its messages instead of the bytes of the struct.
void PrintTo(const SkillCase& row, std::ostream* out) { *out << row.name; }

// What one use of a skill was seen to do.
struct Outcome {
  int damage = 0;
  float pushed = 0.0F;
  float lifted = 0.0F;
  // The time during which the skill was not ready, summed over the frames watched.
  float cooled_seconds = 0.0F;
  bool showed_effect = false;
};

class SkillTest : public FightTest, public testing::WithParamInterface<SkillCase> {
 protected:
  // The arena comes first, since the weapon and the enemy are added to it, the enemy at a distance
  // from the player.
  void SetUp() override {
    EnterArena();
    weapon = &Wield(GetParam().weapon);
    part = weapon->Weapon_Skill_SKOP_List.at(GetParam().slot);
    enemy = &Dummy(kForward * GetParam().distance);
  }

  // Ends in the first frame of the run. The finger stays on a skill that is cast.
  void Use() {
    const Vec2 button = PointOf(kButtons.at(GetParam().slot));
    fingers().Down(0, button);
    // A skill that is not cast gets a short tap. One that is cast ends when its finger lifts, so
    // that finger stays down until the test lifts it or the skill runs out.
    if (!part->skill().isCastingSkill) {
      game().Step(2);
      fingers().Up(0, button);
    }
    // A failed ASSERT leaves this function but not the test that called it.
    ASSERT_TRUE(game().StepUntil([this] { return part->isSkillStart; }, 0.1F));
  }

  Outcome Watch(float seconds) {
    Outcome seen;
    const Vec3 start = enemy->transform().position();
    for (int frame = 0; frame < ToInt(seconds / kTestFrameSeconds); ++frame) {
      game().Step();
      // Measured from where the enemy stood at first. The greatest values are kept because a
      // lifted enemy comes down again before the watch ends.
      const Vec3 moved = enemy->transform().position() - start;
      seen.damage = std::max(seen.damage, kSturdy - enemy->CurrentHP());
      seen.pushed = std::max(seen.pushed, glm::length(Flat(moved)));
      seen.lifted = std::max(seen.lifted, moved.y);
      seen.cooled_seconds += part->CheckCD() ? 0.0F : kTestFrameSeconds;
      seen.showed_effect |= ShowsEffect();
    }
    return seen;
  }

  bool ShowsEffect() const {
    bool shows = false;
    part->object().ForEachInChildren<ParticleSystem>(
        [&](const ParticleSystem& effect) { shows |= effect.particle_count() > 0; });
    return shows;
  }

  // The state that a use must leave behind however it ended: the part back on the player with its
  // collider off and no particles alive, and the player idle on the ground.
  void ExpectAtRest() {
    EXPECT_FALSE(part->isSkillStart);
    EXPECT_TRUE(part->isEndRoutineUseSkill);
    EXPECT_EQ(part->object().parent(), &player().object());
    EXPECT_FALSE(part->object().Get<Collider>().enabled());
    EXPECT_FALSE(ShowsEffect());
    EXPECT_EQ(player().Entity_SBOP_Playing, nullptr);
    EXPECT_FALSE(player().basicBehavior->IsOverriding());
    EXPECT_TRUE(player().basicBehavior->isGrounded);
    EXPECT_EQ(Animation(), "Idle");
  }

  WeaponObjectPart* weapon = nullptr;
  SkillBaseObjectPart* part = nullptr;
  EnemyBase* enemy = nullptr;
};

TEST_P(SkillTest, DoesWhatItSays) {
  const SkillCase& expected = GetParam();
  const SkillBase& skill = part->skill();
  const Vec3 start = PlayerPosition();
  Use();
  EXPECT_EQ(Animation(), expected.animation);
  EXPECT_EQ(player().CurrentMana(), 100 - skill.skill_mana_cost);
  // The cooldown starts with the run, so the skill is not ready again, except where it has none or
  // is still being cast.
  EXPECT_EQ(part->CheckCD(), skill.isCastingSkill || skill.skill_cooldown == 0.0F);

  // Long enough for the skill to finish and for its whole cooldown to pass after that.
  const Outcome seen = Watch(4.0F + skill.skill_cooldown);
  const int weapon_damage = weapon->weaponCurrentDamage;
  // Converted to a whole number before it is multiplied by the hits, since each hit takes off
  // whole points.
  const int hit = ToInt(skill.damage_modifier * static_cast<float>(weapon_damage));
  EXPECT_EQ(seen.damage, expected.hits * hit + expected.last_hits * 2 * weapon_damage);
  EXPECT_GE(seen.pushed, expected.pushes);
  EXPECT_GE(seen.lifted, expected.lifts);
  EXPECT_GE(glm::distance(PlayerPosition(), start), expected.travels);
  EXPECT_NEAR(seen.cooled_seconds, skill.skill_cooldown, 0.15F);
  // Normal attacks show no particles, nor do the rows marked so.
  EXPECT_EQ(seen.showed_effect, !skill.isNormalComboAttack && !expected.shows_no_effect);
  ExpectAtRest();
  EXPECT_TRUE(enemy->Entity_navmeshAgent->enabled());
}

TEST_P(SkillTest, DyingInTheMiddleLocksNothing) {
  Use();
  // At 80% of the animation's length the skill is still in progress when the player dies.
  game().StepSeconds(part->skill().animation_end_time * 0.8F);
  Hurt(*enemy, 1000);
  // Skills that are cast still have their finger down here. For the others it was lifted in Use.
  fingers().Up(0, {});
  game().StepSeconds(0.5F);
  EXPECT_EQ(Animation(), "Die");
  game().StepSeconds(2.0F);

  ASSERT_FALSE(player().IsDeath);
  ExpectAtRest();
  EXPECT_TRUE(part->CheckCD());
  // Takes up the weapon again after the revival and repeats the use: a lock left over from the
  // interrupted one would keep the skill from starting.
  Wield(GetParam().weapon);
  Use();
  EXPECT_EQ(Animation(), GetParam().animation);
}

INSTANTIATE_TEST_SUITE_P(Weapons, SkillTest, testing::ValuesIn(kSkills),
                         [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace isles
