/*
 * Checks the rules of levels, stat points, gold, health, knockback and drowning against the
 * running game, mostly by calling the player's managers directly instead of pressing controls.
 * Each test starts in the cleared arena of `FightTest` and brings back enemies with `Dummy` when
 * it needs them. Results are read from the entities, from the texts on screen and from the
 * recorded analytics events. Many expectations build on earlier steps of the same test, so the
 * order of the calls matters.
 */
#include <limits>

#include "content/world/islands.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/text.hpp"
#include "game/boat/boat_controller.hpp"
#include "game/boat/boat_spawner.hpp"
#include "game/entity/bars.hpp"
#include "game/items/item_accessory_value_affect.hpp"
#include "game/locomotion/move_behaviour.hpp"
#include "game/player/player_exp_manager.hpp"
#include "game/player/player_gold_manager.hpp"
#include "game/world/all_locations.hpp"
#include "play/fight_test.hpp"

namespace isles {
namespace {

// Added to any positive balance, this would overflow an int, so it also tests that sums are
// limited before they wrap.
constexpr int kHuge = std::numeric_limits<int>::max();

class EntityTest : public FightTest {
 protected:
  void SetUp() override { EnterArena(); }

  PlayerGoldManager& wallet() { return *player().playerGoldManager; }
};

// Level 1 takes 86 experience and level 2 takes 93. After 85 the player is one short; the next 99
// spend 1 and 93 on two levels and leave 5. Two levels gained give 6 stat points, 3 for each.
TEST_F(EntityTest, ExperienceCarriesOverLevelsAndStopsBelowTheTop) {
  player().playerExpManager->AddExpToPlayer(85);
  EXPECT_EQ(player().LevelCurrent(), 1);
  player().playerExpManager->AddExpToPlayer(1 + 93 + 5);
  EXPECT_EQ(player().LevelCurrent(), 3);
  EXPECT_EQ(player().ExpCurrent(), 5);
  EXPECT_EQ(player().ExpNextLevel(), 107);
  EXPECT_EQ(player().StatPointAvailable(), 6);
  EXPECT_EQ(Events("level_up").size(), 3);

  // From two levels below the top, a gain of any size stops at 2549, and what is left over is
  // dropped rather than kept as experience.
  player()._levelCurrent = 2547;
  player().AddExp(kHuge);
  EXPECT_EQ(player().LevelCurrent(), 2549);
  EXPECT_EQ(player().ExpCurrent(), 0);
}

TEST_F(EntityTest, StatPointsRaiseTheMaximaAndAResetSellsThemBack) {
  // At level 1 there is no point to spend, so this call must change nothing.
  player().AddStatPointToAttribute(AttributeName::Defense);
  EXPECT_EQ(player().MaxHP(), 100);
  // Reaches level 2 exactly and brings 3 points, of which the next two calls spend 2.
  player().AddExp(86);
  player().AddStatPointToAttribute(AttributeName::Defense);
  player().AddStatPointToAttribute(AttributeName::Melee);
  EXPECT_EQ(player().MaxHP(), 105);
  EXPECT_EQ(player().MaxMana(), 105);
  EXPECT_EQ(player().Entity_weaponHolding->weaponCurrentDamage, 9);
  EXPECT_EQ(Events("stats_build").back()["defense"].As<int>(), 2);

  // A reset costs 1000 gold. With 999 it is refused and the one unspent point stays as it is; with
  // 1000 the two spent points come back to make 3, and defense returns to its starting 1.
  wallet().RewriteCurrentGold(999);
  player().ResetStatPress(true);
  EXPECT_EQ(player().StatPointAvailable(), 1);
  wallet().RewriteCurrentGold(1000);
  player().ResetStatPress(true);
  EXPECT_EQ(player().StatPointAvailable(), 3);
  EXPECT_EQ(player()._sp_Defense, 1);
  EXPECT_EQ(wallet().PlayerCurrentGold(), 0);
}

// The figures fit 5 HP for each defense point above the first: 100 + 11 * 5 = 155. A 20 percent
// bonus on 12 points adds 2 whole points, hence 165, but only after `UpdateCurrentValue`. The HP
// bonus is 10 percent of 155, cut to 15, and stays 15 even when the base has grown to 165.
TEST_F(EntityTest, ADefenseBonusReachesTheMaximumLateAndAnHpBonusAtOnce) {
  player()._sp_Defense = 12;
  player().UpdateCurrentValue();
  player().accessory_inventory->ApplyAccessoryStat(AllAttributeName::Defense, 20, true);
  player().accessory_inventory->ApplyAccessoryStat(AllAttributeName::MaxHP, 10, true);
  EXPECT_EQ(player().MaxHP(), 155 + 15);
  player().UpdateCurrentValue();
  EXPECT_EQ(player().MaxHP(), 165 + 15);
}

TEST_F(EntityTest, TheWalletClampsButReportsWhatWasAsked) {
  wallet().AddPlayerGold(1'234'567, GoldChangeReason::completed_quest);
  EXPECT_TRUE(Shows("1.234.567"));
  EXPECT_FALSE(wallet().ComparePlayerGold(kHuge));
  wallet().AddPlayerGold(kHuge, GoldChangeReason::open_ads_chest);
  EXPECT_EQ(wallet().PlayerCurrentGold(), 999'999'999);

  wallet().RewriteCurrentGold(30);
  // A price may be passed as a negative amount: 30 gold does not cover 500.
  EXPECT_FALSE(wallet().ComparePlayerGold(-500));
  // Only 30 can be taken, yet the event must carry the full 500 that was asked for.
  wallet().AddPlayerGold(-500, GoldChangeReason::travel);
  EXPECT_EQ(wallet().PlayerCurrentGold(), 0);
  EXPECT_EQ(Events("currency_lose").at(0)["amount"].As<int>(), 500);
  EXPECT_EQ(Events("currency_lose").at(0)["reason"].As<std::string>(), "travel");

  // A loss takes from a balance written above the cap, which only a gain is held to.
  wallet().RewriteCurrentGold(1'000'000'100);
  wallet().AddPlayerGold(-100, GoldChangeReason::travel);
  EXPECT_EQ(wallet().PlayerCurrentGold(), 1'000'000'000);
}

// While the popup is hidden, `RewriteCurrentGold` still writes its text but `AddPlayerGold` does
// not. Showing the popup must therefore bring the text up to date by itself.
TEST_F(EntityTest, TheGoldAboveTheBackdropFollowsOnlyWhileItIsShown) {
  UI_Gold_Popup& popup = *wallet().ui_gold_popup;
  ASSERT_FALSE(popup.object().active());
  wallet().RewriteCurrentGold(100);
  EXPECT_EQ(popup.gold_text->text(), "100");
  wallet().AddPlayerGold(50, GoldChangeReason::kill_enemy);
  EXPECT_EQ(popup.gold_text->text(), "100");
  // An object counts as active only when its ancestors are too, so this switches on one parent
  // after another until the popup really shows.
  for (Object* shown = &popup.object(); !popup.object().active(); shown = shown->parent()) {
    shown->SetActive(true);
  }
  EXPECT_EQ(popup.gold_text->text(), "150");
  wallet().AddPlayerGold(-1, GoldChangeReason::travel);
  EXPECT_EQ(popup.gold_text->text(), "149");
}

// The last hit lands at 2.5 s and the fight ends between 5.9 and 6.1 s, although the game clock
// stands still by then. Health doesn't move during that time, since healing follows the game
// clock.
TEST_F(EntityTest, CombatEndsInRealTimeAndThenEveryoneHeals) {
  EnemyBase& enemy = Dummy(kForward * 3.0F, 100);
  enemy.ChangeCurrentHP(&player(), -99);
  // 1 of 100 HP is shown as 0.11 rather than 0.01, so the bar never looks quite empty at this
  // point.
  EXPECT_FLOAT_EQ(enemy._healthBar->slider->value(), 0.11F);
  Hurt(enemy, 10);
  game().StepSeconds(2.5F);
  Hurt(enemy, 10);
  const std::vector<DataNode> starts = Events("combat_start");
  ASSERT_EQ(starts.size(), 2);
  EXPECT_EQ(starts[0]["combat_id"].As<int>(), 0);
  EXPECT_EQ(starts[1]["combat_id"].As<int>(), 1);

  world().clock().SetTimeScale(0.0F);
  game().StepSeconds(3.4F);
  EXPECT_TRUE(player().isInCombat);
  EXPECT_EQ(player().CurrentHP(), 80);
  game().StepSeconds(0.2F);
  EXPECT_FALSE(player().isInCombat);

  world().clock().SetTimeScale(1.0F);
  game().StepSeconds(1.1F);
  EXPECT_EQ(player().CurrentHP(), 84);
  EXPECT_EQ(enemy.CurrentHP(), 81);
}

// A stat point spent in a fight heals once; a fight that ends before the next tick still lets the
// player heal on.
TEST_F(EntityTest, AStatPointSpentAsAFightEndsLeavesThePlayerHealing) {
  player().playerExpManager->AddExpToPlayer(86);
  EnemyBase& enemy = Dummy(kForward * 3.0F, 100);
  Hurt(enemy, 10);
  // Stops just short of the end of the fight, which must fall within the 0.3 s stepped after the
  // point is spent.
  game().StepSeconds(3.85F);
  ASSERT_TRUE(player().isInCombat);
  player().AddStatPointToAttribute(AttributeName::Melee);
  game().StepSeconds(0.3F);
  ASSERT_FALSE(player().isInCombat);
  // Read after the fight has ended, so the one heal from the stat point is already in it and the
  // later gain can only come from regeneration.
  const int hp = player().CurrentHP();
  game().StepSeconds(2.0F);
  EXPECT_GE(player().CurrentHP(), hp + 5);
}

TEST_F(EntityTest, EnemiesDoNotHurtEachOtherAndACorpsePaysOnce) {
  EnemyBase& one = Dummy(kForward * 3.0F, 10);
  EnemyBase& other = Dummy(kRight * 3.0F, 10);
  EXPECT_FALSE(one.ChangeCurrentHP(&other, -50));
  EXPECT_EQ(one.CurrentHP(), 10);
  EXPECT_TRUE(one.ChangeCurrentHP(&player(), -50));
  // A hit on a corpse is still accepted, but the experience stays at the 30 that `Dummy` sets for
  // one kill.
  EXPECT_TRUE(one.ChangeCurrentHP(&player(), -50));
  EXPECT_EQ(player().ExpCurrent(), 30);
}

TEST_F(EntityTest, KnockbacksSlideShoveAndNeverPushDown) {
  EnemyBase& enemy = Dummy(kForward * 2.0F);
  // Returns the movement in the first quarter second only. The 2 seconds after it let the enemy
  // come to rest, so that one push doesn't run into the next.
  const auto push = [&](MyForceMode mode, const Vec3& direction, float force) {
    const Vec3 from = enemy.transform().position();
    enemy.DamageBounce(mode, direction, force, false, false);
    game().StepSeconds(0.25F);
    const Vec3 moved = enemy.transform().position() - from;
    game().StepSeconds(2.0F);
    return moved;
  };
  EXPECT_NEAR(push(MyForceMode::OldForce, kForward, 100.0F).z, 1.5F, 0.15F);
  // An impulse of 2.5 moves the enemy at 12.5 units a second, which makes 3.125 units in the time
  // measured.
  EXPECT_NEAR(push(MyForceMode::OldImpulse, kForward, 2.5F).z, 0.25F * 12.5F, 0.3F);
  // A push straight down must lift the enemy instead of pressing it into the ground.
  EXPECT_GT(push(MyForceMode::OldForce, kDown, 200.0F).y, 1.0F);

  // A slow shove still lasts its whole time before the enemy may walk again.
  enemy.DamageBounce(MyForceMode::OldImpulse, kForward, 2.5F, false, false);
  game().StepSeconds(0.1F);
  EXPECT_FALSE(enemy.IsEntityStartFallingAfterForceImpact);
  game().StepSeconds(0.2F);
  EXPECT_TRUE(enemy.IsEntityStartFallingAfterForceImpact);
}

TEST_F(EntityTest, ABoatIsNotKnockedAbout) {
  The<BoatSpawner>().SpawnBoat(0, world().Get<Islands>().all.at(0).Place("boat_spawn"));
  BoatController& boat = *The<BoatSpawner>().boats.at(0).boat;
  ASSERT_TRUE(boat.object().active());
  // Lets the boat settle on the water before its resting place is taken.
  game().StepSeconds(1.0F);
  const Vec3 moored = boat.transform().position();
  boat.DoKnockback(true, kForward, 200.0F, false, false, MyForceMode::OldForce);
  boat.DamageBounce(MyForceMode::ParabolForce, kForward, 200.0F, false, true);
  game().StepSeconds(0.5F);
  EXPECT_THAT(boat.transform().position(), IsNear(moored, 0.3F));
}

TEST_F(EntityTest, WhoeverDrownsStunnedOffALockedIslandComesBackWholeOnTheFirst) {
  const AllLocations& places = The<AllLocations>();
  game().PlacePlayer({-60.0F, 0.0F, 90.0F});
  ASSERT_TRUE(game().StepUntil([this] { return player().InWater; }, 2.0F));
  // Leaves 3 HP, few enough for the first tick of water damage to kill. That tick comes between
  // 0.9 and 1.1 s after `StartWaterDamage`.
  player().ChangeCurrentHPByWaterDamage(&player(), -97);
  player().ApplyEffect(HumanStatus::Stunt);
  player().StartWaterDamage();
  game().StepSeconds(0.9F);
  EXPECT_FALSE(player().IsDeath);
  game().StepSeconds(0.2F);
  EXPECT_TRUE(player().IsDeath);

  game().StepSeconds(1.5F);
  EXPECT_THAT(PlayerPosition(), IsNear(places.spawn_island_1->position(), 0.5F));
  EXPECT_EQ(player().CurrentHP(), 100);
  EXPECT_FALSE(player().InWater || player().IsStunt || player().isInCombat);
  // Swimming, the stun and the fight must leave nothing behind, and gravity must be back at its
  // value on land.
  EXPECT_EQ(player().moveBehaviour->Gravity, -15.0F);

  // Its regeneration was ended by being hidden, and must start again.
  player().ChangeCurrentMana(-1);
  player().StartRestore();
  game().StepSeconds(0.5F);
  EXPECT_EQ(player().CurrentMana(), 100);
}

}  // namespace
}  // namespace isles
