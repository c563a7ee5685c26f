/*
 * Puts a player who can take many blows before a single enemy and checks how it attacks, reels,
 * chases, gives up, dies and returns. Every test begins with Meet, which starts a game, switches
 * off the other enemies and sets the player and home that the helpers use. From there the tests
 * mostly wait for a skill to begin and then measure HP, distance or the navigation agent after
 * exact times.
 */
#include <algorithm>

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/particles/particle_system.hpp"
#include "game/audio/sound_players.hpp"
#include "game/combat/enemies/enemy_base.hpp"
#include "game/combat/enemies/enemy_spawner.hpp"
#include "game/combat/enemies/patrol_point_random.hpp"
#include "game/combat/skills/skill_base_object_part.hpp"
#include "game/combat/weapons/weapon_object_part.hpp"
#include "game/entity/bars.hpp"
#include "game/player/player_character.hpp"
#include "play/play_test.hpp"

namespace isles {
namespace {

class EnemyTest : public PlayTest {
 protected:
  // Leaves one enemy of the kind in the world, and puts a player with plenty of HP before it.
  EnemyBase& Meet(const std::string& kind) {
    StartGame();
    player = &The<PlayerCharacter>();
    // The defence has to be worked into the current values before the healing, which fills the
    // player up to the new maximum.
    player->_sp_Defense = 1000;
    player->UpdateCurrentValue();
    player->ChangeCurrentHP(player, player->MaxHP());

    EnemyBase* chosen = nullptr;
    // Until the match is found, chosen is null and each enemy is switched off; the match is spared
    // by the comparison, and those after it are switched off again.
    for (EnemyBase* enemy : world().FindAll<EnemyBase>()) {
      if (enemy->Entity_Unique_ID == kind + "_1") chosen = enemy;
      if (enemy != chosen) enemy->object().SetActive(false);
    }
    // The parent stays where the enemy was placed, so it marks the home to return to.
    home = chosen->object().parent()->transform().position();
    game().PlacePlayer(chosen->transform().TransformPoint({0, 1, 2}));
    EXPECT_TRUE(game().StepUntil([chosen] { return chosen->object().active(); }, 2));
    game().Step();
    return *chosen;
  }

  // Counted from full HP, so healing lowers it.
  int HpLost() const { return player->MaxHP() - player->CurrentHP(); }
  static bool ShowsEffect(SkillBaseObjectPart& part) {
    bool shows = false;
    part.object().ForEachInChildren<ParticleSystem>(
        [&](const ParticleSystem& effect) { shows |= effect.particle_count() > 0; });
    return shows;
  }
  // A boss's skill costs no mana and cools down from its start.
  static void ExpectCoolingDown(const SkillBaseObjectPart& part) {
    EXPECT_EQ(part.mana_cost, 0);
    // Holds within the first second of the cooldown.
    EXPECT_GT(part.cooldown_timer, part.skill().skill_cooldown - 1.0F);
  }
  // Takes the full maximum, so it kills at whatever HP the enemy has.
  void Kill(EnemyBase& enemy) const { enemy.ChangeCurrentHP(player, -enemy.MaxHP()); }
  float FromHome(const EnemyBase& enemy) const {
    return glm::distance(enemy.transform().position(), home);
  }
  // A skill is under way while its end flag is false. This returns at once if that skill is
  // already running, so to catch the next one a test must first let the current one finish.
  bool WaitForSkill(const EnemyBase& enemy, int index) {
    return game().StepUntil(
        [&] { return !enemy.weapon_object->Weapon_Skill_SKOP_List[index]->isSkillFullEnd; }, 20);
  }

  PlayerCharacter* player = nullptr;
  Vec3 home;
};

class EveryKind : public EnemyTest, public testing::WithParamInterface<const char*> {};

TEST_P(EveryKind, NoticesThePlayerAndStrikesAfterAWindUpThatADashEscapes) {
  const EnemyBase& enemy = Meet(GetParam());
  ASSERT_TRUE(WaitForSkill(enemy, 0));
  // The blow lands between 0.45 and 0.7 seconds after the skill begins.
  game().StepSeconds(0.45F);
  EXPECT_EQ(HpLost(), 0);
  game().StepSeconds(0.25F);
  const int damage = enemy.weapon_object->weaponCurrentDamage;
  EXPECT_GT(damage, 0);
  EXPECT_EQ(HpLost(), damage);

  // Brings the total to 1.5 seconds, so that the first skill is over and the wait below catches a
  // new one.
  game().StepSeconds(0.8F);
  ASSERT_TRUE(WaitForSkill(enemy, 0));
  fingers().SteerAlong(enemy.transform().right());
  fingers().Tap("dash");
  game().StepSeconds(0.7F);
  // Still the damage of the first blow alone: the dash sideways has avoided the second.
  EXPECT_EQ(HpLost(), damage);
}

INSTANTIATE_TEST_SUITE_P(Enemies, EveryKind,
                         testing::Values("enemy_pirate_0001", "enemy_pirate_0002",
                                         "enemy_jungle_0001", "enemy_jungle_0002",
                                         "enemy_jungle_0003", "enemy_village_0001",
                                         "enemy_village_0002", "enemy_village_0003"));

TEST_F(EnemyTest, AWindUpGoesOnUnderBlowsButTheRecoveryReelsAndThenStandsStill) {
  EnemyBase& enemy = Meet("enemy_pirate_0001");
  // Strikes the enemy for 1 HP and returns the animation state it is in that many seconds later.
  const auto state_after_blow = [&](float seconds) {
    enemy.ChangeCurrentHP(player, -1, true, DamageSide::Left, -enemy.transform().forward(), 30);
    game().StepSeconds(seconds);
    return enemy.animator->state()->name;
  };
  ASSERT_TRUE(WaitForSkill(enemy, 0));
  // The first blow falls as the wind-up starts and changes nothing. The second, 0.7 seconds in,
  // makes the enemy reel, and 0.6 seconds after the third it stands idle.
  EXPECT_EQ(state_after_blow(0.7F), "hand_cb_atk1");
  EXPECT_EQ(state_after_blow(0.1F), "L_Hit");
  EXPECT_EQ(state_after_blow(0.6F), "Idle");
}

TEST_F(EnemyTest, OneThrownUpInTheMiddleOfABlowComesDownAtOnce) {
  EnemyBase& enemy = Meet("enemy_pirate_0001");
  ASSERT_TRUE(WaitForSkill(enemy, 0));
  enemy.DoKnockback(false, {}, 200, true, false, MyForceMode::OldForce);
  game().StepSeconds(0.1F);
  // The agent is off while the enemy is in the air, and its return within a second marks the
  // landing.
  ASSERT_FALSE(enemy.Entity_navmeshAgent->enabled());
  EXPECT_TRUE(game().StepUntil([&] { return enemy.Entity_navmeshAgent->enabled(); }, 1));
}

TEST_F(EnemyTest, AStatRowSetsRegenerationToAFifthOfItsHp) {
  EnemyBase& enemy = Meet("enemy_pirate_0001");
  enemy.SetEnemyStat({.hp = 1000});
  // Leaves 100 of 1000 HP. The first regeneration adds a fifth of the maximum, 200, which makes
  // 300.
  enemy.ChangeCurrentHP(player, -900);
  ASSERT_TRUE(game().StepUntil([&] { return enemy.CurrentHP() > 100; }, 10));
  EXPECT_EQ(enemy.CurrentHP(), 300);
}

TEST_F(EnemyTest, TheDeadComeBackAtHomeAfterFiveSecondsAndBossesAfterSixty) {
  for (const auto& [kind, delay] :
       {std::pair{"enemy_pirate_0001", 5.0F}, {"enemy_jungle_0003", 60}}) {
    EnemyBase& enemy = Meet(kind);
    // Lets the enemy go into action first, so that it does not die where it stood at the start.
    game().StepSeconds(3);
    Kill(enemy);
    // Dying takes about 0.8 seconds before the delay counts. The pirate is checked as gone at 5.7
    // seconds and as back at 5.9, the boss at 60.7 and 60.9.
    game().StepSeconds(0.8F + delay - 0.1F);
    EXPECT_FALSE(enemy.object().active());
    game().StepSeconds(0.2F);
    ASSERT_TRUE(enemy.object().active());
    EXPECT_EQ(enemy.CurrentHP(), enemy.MaxHP());
    EXPECT_LT(FromHome(enemy), 0.5F);
    // Only a lock that ends takes down a bar that a hit put up.
    EXPECT_TRUE(enemy._healthBar->object().active_self());

    game().PlacePlayer(home + enemy.transform().forward() * 2.0F + kUp);
    EXPECT_TRUE(WaitForSkill(enemy, 0));
    // The next pass calls Meet, which starts a game of its own.
    QuitGame();
  }
}

TEST_F(EnemyTest, ACorpseHitAgainCriesNoMore) {
  EnemyBase& enemy = Meet("enemy_pirate_0001");
  const ClipSet& cries = enemy.enemySpawner->enemySoundController->HumanDie;
  Kill(enemy);
  // The corpse is struck twice more in the same frame, while the first cry is still sounding, so a
  // second cry would show up in the count.
  enemy.ChangeCurrentHP(player, -1);
  Kill(enemy);
  game().Step();
  EXPECT_EQ(std::ranges::count_if(world().FindAll<AudioSource>(),
                                  [&](const AudioSource* source) {
                                    return source->playing() &&
                                           std::ranges::find(cries, source->clip) != cries.end();
                                  }),
            1);
}

// A knockback leaves the agent without a path, which is not the same as having arrived.
TEST_F(EnemyTest, OneKnockedAwayRunsBackBeforeItStrikesAgain) {
  EnemyBase& enemy = Meet("enemy_pirate_0001");
  const SkillBaseObjectPart& blow = *enemy.weapon_object->Weapon_Skill_SKOP_List[0];
  ASSERT_TRUE(WaitForSkill(enemy, 0));
  // The blow has to end first, or the last wait for a skill would be met by this one.
  ASSERT_TRUE(game().StepUntil([&] { return blow.isSkillFullEnd; }, 3));
  const Vec3 away = Flat(enemy.transform().position() - player->transform().position());
  enemy.DoKnockback(false, away, 300, false, false, MyForceMode::OldForce);
  // Waits for the agent to go off before waiting for it to come on; the second wait alone could be
  // met before the knockback began.
  ASSERT_TRUE(game().StepUntil([&] { return !enemy.Entity_navmeshAgent->enabled(); }, 0.2F));
  ASSERT_TRUE(game().StepUntil([&] { return enemy.Entity_navmeshAgent->enabled(); }, 3));
  const auto apart = [&] {
    return glm::distance(Flat(enemy.transform().position()), Flat(player->transform().position()));
  };
  // Proves that the enemy was thrown out of reach, so that being within 2 at its next strike means
  // it ran back.
  ASSERT_GT(apart(), 4);
  ASSERT_TRUE(WaitForSkill(enemy, 0));
  EXPECT_LT(apart(), 2);
}

// Whatever was under way on an island ends when it is streamed out.
TEST_F(EnemyTest, OneKnockedUpAsItsIslandIsLeftFightsAndPatrolsOnWhenItReturns) {
  EnemyBase& enemy = Meet("enemy_pirate_0001");
  const Object& patrol_point =
      *enemy.object().parent()->parent()->Get<PatrolPointRandom>().patrol_1;
  ASSERT_TRUE(WaitForSkill(enemy, 0));
  enemy.DoKnockback(false, {}, 200, true, false, MyForceMode::OldForce);
  // The enemy is now in the air with its skill begun, and both are cut short when the island is
  // switched off.
  game().StepSeconds(0.1F);
  Object& island = enemy.object().root();
  island.SetActive(false);
  game().Step();
  island.SetActive(true);
  game().StepSeconds(1);
  EXPECT_TRUE(enemy.Entity_navmeshAgent->enabled());
  EXPECT_TRUE(WaitForSkill(enemy, 0));
  // The patrol point has to move again, which shows that the patrol has resumed along with the
  // fight.
  const Vec3 patrolled = patrol_point.transform().local_position();
  EXPECT_TRUE(game().StepUntil(
      [&] { return patrol_point.transform().local_position() != patrolled; }, 5.5F));
}

TEST_F(EnemyTest, OneWhoseIslandIsLeftAsItDiesStillComesBack) {
  EnemyBase& enemy = Meet("enemy_pirate_0001");
  Kill(enemy);
  Object& island = enemy.object().root();
  // Off and on again with no frame between, straight after the kill, so the return must not depend
  // on work that switching off ends.
  island.SetActive(false);
  island.SetActive(true);
  EXPECT_TRUE(game().StepUntil([&] { return enemy.object().active() && !enemy.IsDeath; }, 7));
}

TEST_F(EnemyTest, GivesUpOnAPlayerWhoIsGoneAndGoesHomeWhole) {
  EnemyBase& enemy = Meet("enemy_pirate_0001");
  // About 54 units away over the ground.
  const Vec3 beach = The<PlayerCharacter>().transform().position() + Vec3(32, 0, -44);
  enemy.ChangeCurrentHP(player, -30);
  ASSERT_TRUE(WaitForSkill(enemy, 0));
  game().PlacePlayer(beach);
  // The hit of the fight is old news: once it has given up, it does not turn back for it.
  bool gave_up = false;
  bool looked_again = false;
  // The condition returns false throughout, so that all 8 seconds run while the two flags record
  // what happens.
  game().StepUntil(
      [&] {
        gave_up = gave_up || !enemy.IsTargetingPlayer;
        looked_again = looked_again || (gave_up && enemy.IsTargetingPlayer);
        return false;
      },
      8);
  EXPECT_FALSE(looked_again);
  EXPECT_FALSE(enemy.IsTargetingPlayer);
  EXPECT_EQ(enemy.Entity_weaponHolding, nullptr);
  EXPECT_EQ(enemy.CurrentHP(), enemy.MaxHP());
  EXPECT_LT(FromHome(enemy), 4.5F);
}

TEST_F(EnemyTest, ABossThatIsDodgedHealsOnlyOnceItHasGivenUp) {
  EnemyBase& boss = Meet("enemy_jungle_0003");
  ASSERT_TRUE(WaitForSkill(boss, 0));
  boss.ChangeCurrentHP(player, -100);
  // The boss goes on striking but takes no HP, as if each blow were dodged.
  boss.weapon_object->SetEnemyWeaponDamage(0);
  game().StepSeconds(8);
  // Being out of combat is not enough to heal: the 100 HP stay lost while the player is near.
  ASSERT_FALSE(boss.isInCombat);
  EXPECT_EQ(boss.CurrentHP(), boss.MaxHP() - 100);

  // Going far off makes the boss give up, and then it heals.
  Approach("quest_giver", 1);
  EXPECT_TRUE(game().StepUntil([&] { return boss.CurrentHP() == boss.MaxHP(); }, 5));
}

TEST_F(EnemyTest, TheLeashFetchesHomeOneThatChasesBeyondFiftyMetres) {
  EnemyBase& enemy = Meet("enemy_pirate_0001");
  // Keeps the height and z of the place by the seller but sets x to -4, then moves 8 back along z.
  const Vec3 far_away = Approach("item_seller").position * Vec3(0, 1, 1) + Vec3(-4, 0, -8);
  ASSERT_GT(glm::distance(far_away, home), 50);
  // Set by hand, so that the enemy is chasing when it is found too far from home.
  enemy.IsTargetingPlayer = true;
  enemy.transform().SetPosition(far_away);
  game().Step();
  // Exactly zero: it is put back home within one frame and does not walk. Its agent is off at
  // first and is on the mesh shortly after.
  EXPECT_EQ(FromHome(enemy), 0);
  EXPECT_FALSE(enemy.Entity_navmeshAgent->enabled());
  game().StepSeconds(0.15F);
  EXPECT_TRUE(enemy.Entity_navmeshAgent->is_on_mesh());
}

TEST_F(EnemyTest, KingerHoldsThePlayerStunnedAndPoundsUntilHisSkillOrHisLifeEnds) {
  EnemyBase& boss = Meet("enemy_jungle_0003");
  const auto stunned = [this] { return player->IsStunt; };
  ASSERT_TRUE(game().StepUntil(stunned, 20));
  SkillBaseObjectPart& grab = *boss.weapon_object->Weapon_Skill_SKOP_List[1];
  ExpectCoolingDown(grab);
  const int lost_before = HpLost();
  bool showed_effect = false;
  // The stun has to end by itself within 1.6 seconds.
  EXPECT_TRUE(game().StepUntil(
      [&] {
        showed_effect |= ShowsEffect(grab);
        return !stunned();
      },
      1.6F));
  EXPECT_TRUE(showed_effect);
  const SkillBase& slam = *boss.weapon_object->Weapon_Skill_SO_List[1];
  // Each pound is made a whole number before the three are added: 3.3 would count as 3, giving 9
  // in all and not 9.9.
  const int pound = ToInt(slam.damage_modifier * boss.weapon_object->weaponCurrentDamage);
  EXPECT_EQ(HpLost() - lost_before, 3 * pound);

  ASSERT_TRUE(game().StepUntil(stunned, 20));
  Kill(boss);
  // No frame has passed since the kill, so the death itself has to free the player.
  EXPECT_FALSE(stunned());
}

TEST_F(EnemyTest, GrimbosBladeFliesStraightDrivesThePlayerBackAndReturns) {
  const EnemyBase& boss = Meet("enemy_village_0003");
  ASSERT_TRUE(WaitForSkill(boss, 1));
  SkillBaseObjectPart& blade = *boss.weapon_object->Weapon_Skill_SKOP_List[1];
  ExpectCoolingDown(blade);
  const Vec3 ahead = boss.transform().forward();
  const Vec3 stood = boss.transform().position() + ahead * 5.0F;
  // Out in front of the boss, in the line of the throw.
  game().PlacePlayer(stood);
  const int lost_before = HpLost();
  // At this point the blade is still a child of the boss.
  game().StepSeconds(0.25F);
  EXPECT_EQ(blade.object().parent(), &boss.object());

  game().StepSeconds(0.2F);
  EXPECT_TRUE(ShowsEffect(blade));
  game().StepSeconds(1.0F);
  // One hit at one and a half times the weapon's damage, though the blade also comes back.
  EXPECT_EQ(HpLost() - lost_before, ToInt(1.5F * boss.weapon_object->weaponCurrentDamage));
  // Only the blow's own knockback drives the player back: the blade's goes along an aim that
  // Grimbo never takes.
  EXPECT_NEAR(glm::dot(player->transform().position() - stood, ahead), 0.55F, 0.2F);
  // Being the boss's child again is the sign that the blade has returned.
  EXPECT_TRUE(game().StepUntil([&] { return blade.object().parent() == &boss.object(); }, 1));
}

TEST_F(EnemyTest, GrimbosBladeFliesThroughALingerThatBeginsBeforeItLeavesHisHand) {
  const EnemyBase& boss = Meet("enemy_village_0003");
  SkillBaseObjectPart& blade = *boss.weapon_object->Weapon_Skill_SKOP_List[1];
  const SkillBase* authored = blade.shared_skill_base;
  // A copy whose end times all fall at 0.1 seconds, so that the skill starts to linger before the
  // blade is thrown.
  SkillBase quick = *authored;
  quick.animation_end_time = quick.animation_fullEnd_time = quick.animation_delayFullEnd_time =
      0.1F;
  // Other users of the authored skill are left alone, as only this blade points to the copy.
  blade.shared_skill_base = &quick;
  ASSERT_TRUE(WaitForSkill(boss, 1));
  const Vec3 from = blade.transform().position();
  const Vec3 ahead = boss.transform().forward();
  game().StepSeconds(0.25F);
  EXPECT_EQ(blade.object().parent(), &boss.object());
  // It has to travel forward although the skill's own animation time ran out long before.
  EXPECT_GT(glm::dot(blade.transform().position() - from, ahead), 1.0F);
  // The copy ends with this function, so the blade must not go on pointing to it.
  blade.shared_skill_base = authored;
}

TEST_F(EnemyTest, ASpawnerRefusesASecondEnemyWithTheSameId) {
  EnemyBase& enemy = Meet("enemy_pirate_0001");
  // The enemy is already registered under its id, so adding it again repeats that id.
  EXPECT_THROW(enemy.enemySpawner->Register(enemy, enemy.object()), LoadError);
}

}  // namespace
}  // namespace isles
