/*
 * Plays fights by touch in an arena and checks what the player, the weapon's skills and the
 * enemies make of them. A test presses buttons through simulated fingers, steps the game by frames
 * or seconds, and then reads flags, timers, animation names, health or logged events. Many checks
 * turn on the phases of a skill: it starts, it ends and lets go of the player, and somewhat later
 * it reaches its full end, after which a queued press may follow. Moments are therefore often
 * given by a part's skill_timer, counted back from the full end.
 */
#include <array>
#include <cctype>
#include <deque>
#include <string>
#include <vector>

#include "engine/navigation/nav_agent.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/text.hpp"
#include "game/camera/select_and_lock_target.hpp"
#include "game/cheats/creative_build.hpp"
#include "game/combat/skills/dash.hpp"
#include "game/combat/skills/rocket_fruit.hpp"
#include "game/combat/weapons/player_weapon_bag.hpp"
#include "game/combat/weapons/weapon_slot_ui.hpp"
#include "game/controls/dynamic_skill.hpp"
#include "game/controls/near_player_attack.hpp"
#include "game/controls/skill_arrow_direction.hpp"
#include "game/globals/global_variables.hpp"
#include "game/locomotion/basic_behaviour.hpp"
#include "game/locomotion/move_behaviour.hpp"
#include "play/fight_test.hpp"

namespace isles {
namespace {

// SetUp runs before every test, so each begins in the arena with the starting weapon drawn.
class AttackTest : public FightTest {
 protected:
  void SetUp() override { EnterArena(); }

  // Needs a drawn weapon, as it reads through Entity_weaponHolding. Slot 0 is the normal attack, 1
  // and 2 the two skill buttons. The reference keeps to its part after a switch, so tests take it
  // before they sheathe.
  SkillBaseObjectPart& Part(int slot) {
    return *player().Entity_weaponHolding->Weapon_Skill_SKOP_List.at(slot);
  }
  EntityBase* SoftTarget() { return player().virtual_cameras->soft_targeted_entity; }
  bool RunUntilTimer(SkillBaseObjectPart& part, float seconds) {
    return game().StepUntil([&] { return part.skill_timer >= seconds; }, 2.0F);
  }
  // Plays the skill of `playing`'s button and, near its end, presses `queued`, which waits for it.
  bool QueueBehind(SkillBaseObjectPart& playing, std::string_view button, std::string_view queued) {
    fingers().Tap(button);
    // 0.4 s before the full end is late enough to be queued, while 0.55 s is still refused.
    if (!RunUntilTimer(playing, playing.skill().animation_fullEnd_time - 0.4F)) return false;
    fingers().Tap(queued);
    return true;
  }

  // A skill of the test's own, which outlives the world whose parts refer to it.
  SkillBase& CopyOf(const SkillBase& skill) { return made_skills_.emplace_back(skill); }

 private:
  // A deque does not move its elements when it grows at the end, so references handed out earlier
  // stay valid.
  std::deque<SkillBase> made_skills_;
};

TEST_F(AttackTest, AKillGoesFromTheFingerToTheRewardsAndTheAnalytics) {
  // 12 health takes two hits of 8: the first leaves 4, the second kills.
  EnemyBase& enemy = Dummy({0.8F, 0.0F, 1.2F}, 12);
  fingers().Tap("normal_attack");
  EXPECT_EQ(SoftTarget(), &enemy);
  EXPECT_NEAR(player().transform().yaw(), YawOf({0.8F, 0.0F, 1.2F}), 3.0F);
  game().StepSeconds(0.5F);
  EXPECT_EQ(enemy.CurrentHP(), 4);
  EXPECT_TRUE(Shows("-8"));
  EXPECT_TRUE(State().player.in_combat);
  EXPECT_EQ(player().Entity_weaponHolding->WeaponExpCurrent(), 0);
  // A hit alone is not reported; the event comes with the kill.
  EXPECT_THAT(Events("combat_skill"), testing::IsEmpty());

  Press("normal_attack");
  EXPECT_TRUE(enemy.IsDeath);
  EXPECT_EQ(SoftTarget(), nullptr);
  EXPECT_EQ(State().player.exp, 30);
  EXPECT_EQ(State().player.gold, 7);
  EXPECT_EQ(player().Entity_weaponHolding->WeaponExpCurrent(), 30);
  EXPECT_EQ(Events("currency_gain").at(0)["reason"].As<std::string>(), "kill_enemy");
  const std::vector<DataNode> kills = Events("combat_skill");
  ASSERT_EQ(kills.size(), 1);
  EXPECT_EQ(kills[0]["type"].As<std::string>(), "H_Combat_SO_NormalAttack");
  EXPECT_EQ(kills[0]["destination"].As<std::string>(), enemy.Entity_Unique_ID);
  EXPECT_EQ(kills[0]["damage_amount"].As<int>(), -8);
  // Only being hurt starts a combat.
  EXPECT_THAT(Events("combat_start"), testing::IsEmpty());

  // Rewards must survive a restart. The weapon is drawn again first, because its mastery is read
  // through the held weapon.
  Restart();
  EXPECT_EQ(State().player.exp, 30);
  EXPECT_EQ(State().player.gold, 7);
  Press("weapon_1");
  EXPECT_EQ(The<PlayerCharacter>().Entity_weaponHolding->WeaponExpCurrent(), 30);
}

TEST_F(AttackTest, MashingLandsFourSwingsAndAFinisherThenStartsOver) {
  for (const char* id : {"fighting_0001", "sword_0001", "sword_0002"}) {
    SCOPED_TRACE(id);
    const int damage = Wield(id).weaponCurrentDamage;
    EnemyBase& enemy = Dummy(kForward * 1.1F);
    std::string swings;
    float finisher_from = 0.0F;
    for (int tap = 0; tap < 30 && swings.size() < 5; ++tap) {
      fingers().Tap("normal_attack");
      game().Step(4);
      const char swing = Animation().back();
      // Swing animations end in their number. A tap that finds the same swing still playing, or
      // another animation, adds nothing, so the string lists only the changes.
      if (std::isdigit(swing) == 0 || swings.ends_with(swing)) continue;
      swings += swing;
      if (swing == '4') finisher_from = enemy.transform().position().z;
    }
    EXPECT_EQ(swings, "12341");
    // The fifth entry, the new first swing, has only just begun, so four hits are counted.
    EXPECT_EQ(kSturdy - enemy.CurrentHP(), 4 * damage);
    EXPECT_GT(enemy.transform().position().z - finisher_from, 2.0F);

    // After a pause the second swing is forgotten.
    enemy.object().SetActive(false);
    game().StepSeconds(2.1F);
    fingers().Tap("normal_attack");
    game().Step(2);
    EXPECT_EQ(Animation().back(), '1');
    // Clears the chain for the next weapon, whose first swing must be number 1 again.
    game().StepSeconds(2.1F);
  }
}

TEST_F(AttackTest, OnlyAPressNearTheEndOfASkillIsQueued) {
  Wield("fighting_0001");
  SkillBaseObjectPart& smash = Part(2);
  const float full_end = smash.skill().animation_fullEnd_time;
  fingers().Tap("skill_2");
  ASSERT_TRUE(RunUntilTimer(smash, full_end - 0.55F));
  // A little too early: this press is dropped, not kept for later.
  fingers().Tap("skill_1");
  EXPECT_EQ(player().Queue_Next_Skill_Play, nullptr);

  ASSERT_TRUE(RunUntilTimer(smash, full_end - 0.4F));
  fingers().Tap("skill_1");
  EXPECT_FALSE(Part(1).isSkillStart);
  ASSERT_TRUE(game().StepUntil([&] { return smash.isSkillFullEnd; }, 1.0F));
  game().Step();
  EXPECT_EQ(Animation(), "QuickTackle");

  // The full end that started it let go of the player, so a punch cuts in.
  EXPECT_FALSE(player().basicBehavior->IsOverriding());
  fingers().Tap("normal_attack");
  game().Step(3);
  EXPECT_TRUE(Part(0).isSkillStart);
  EXPECT_TRUE(player().basicBehavior->IsOverriding());
}

// A skill that ends lets go of the player, even when another one took hold after its end time.
TEST_F(AttackTest, TheFullEndOfASkillLetsGoOfTheOneThatCutIn) {
  Wield("fighting_0001");
  SkillBaseObjectPart& tackle = Part(1);
  SkillBaseObjectPart& smash = Part(2);
  fingers().Tap("skill_2");
  // The finger lifts in the short time between the smash's end and its full end.
  const Vec2 button = PointOf("skill_1");
  fingers().Down(1, button);
  // Makes sure that the smash is running before its end flag is read, as the flag could stand from
  // before.
  ASSERT_TRUE(RunUntilTimer(smash, 0.1F));
  ASSERT_TRUE(game().StepUntil([&] { return smash.isSkillEnd; }, 2.0F));
  EXPECT_FALSE(player().basicBehavior->IsOverriding());
  fingers().Up(1, button);
  game().Step(2);
  ASSERT_TRUE(tackle.isSkillStart);
  ASSERT_FALSE(smash.isSkillFullEnd);
  EXPECT_TRUE(player().basicBehavior->IsOverriding());
  ASSERT_TRUE(game().StepUntil([&] { return smash.isSkillFullEnd; }, 1.0F));
  EXPECT_TRUE(tackle.isSkillStart && !tackle.isSkillEnd);
  EXPECT_FALSE(player().basicBehavior->IsOverriding());
}

// A queued repeat starts in the frame after the full end, whose time it keeps.
TEST_F(AttackTest, AQueuedRepeatStartsAFrameIn) {
  SkillBaseObjectPart& punch = Part(0);
  fingers().Tap("normal_attack");
  ASSERT_TRUE(game().StepUntil([&] { return punch.isSkillStart; }, 0.5F));
  // The timer may already hold something in the first frame seen as started, so the repeat is
  // compared with this value and not with zero.
  const float first = punch.skill_timer;
  ASSERT_TRUE(RunUntilTimer(punch, punch.skill().animation_fullEnd_time - 0.1F));
  fingers().Tap("normal_attack");
  ASSERT_NE(player().Queue_Next_Skill_Play, nullptr);
  // The start flag is still set by the running punch, so its full end has to pass before a new
  // start can be awaited.
  ASSERT_TRUE(game().StepUntil([&] { return punch.isSkillFullEnd; }, 0.5F));
  ASSERT_TRUE(game().StepUntil([&] { return punch.isSkillStart; }, 0.5F));
  EXPECT_FLOAT_EQ(punch.skill_timer, first + kTestFrameSeconds);
}

// A run that starts while the last one's hitbox is still on leaves it on until its own time is up.
TEST_F(AttackTest, ALastHitboxGoesOffInItsOwnTime) {
  SkillBaseObjectPart& punch = Part(0);
  const SkillBase* authored = punch.shared_skill_base;
  SkillBase longer = *authored;
  // Long enough to reach past the moment at which the queued repeat starts.
  longer.hitbox_end_time = 0.3F;
  punch.shared_skill_base = &longer;
  const Collider& hitbox = punch.object().Get<Collider>();
  fingers().Tap("normal_attack");
  ASSERT_TRUE(RunUntilTimer(punch, longer.animation_fullEnd_time - 0.1F));
  fingers().Tap("normal_attack");
  ASSERT_TRUE(game().StepUntil([&] { return punch.isSkillFullEnd; }, 0.5F));
  ASSERT_TRUE(game().StepUntil([&] { return punch.isSkillStart; }, 0.5F));
  game().Step(2);
  EXPECT_TRUE(hitbox.enabled());
  // By 0.1 s the earlier run's hitbox time is over, while the new run has not yet reached its own
  // delay, so there is a gap without a hitbox.
  ASSERT_TRUE(RunUntilTimer(punch, 0.1F));
  EXPECT_FALSE(hitbox.enabled());
  ASSERT_TRUE(RunUntilTimer(punch, longer.delay_start_useskill_time + 0.02F));
  EXPECT_TRUE(hitbox.enabled());
  // The part outlives the local `longer`, so it gets its authored skill back.
  punch.shared_skill_base = authored;
}

// A shape for another kind of collider than the part's is not applied.
TEST_F(AttackTest, AHitboxTakesOnlyAShapeOfItsOwnKind) {
  SkillBaseObjectPart& punch = Part(0);
  SkillBase& sphere = CopyOf(punch.skill());
  sphere.hitboxType = HitboxType::Sphere;
  // A centre 5 units up would be easy to tell from the part's own if it were taken over.
  sphere.collider_properties.Center = {0.0F, 5.0F, 0.0F};
  const SkillBaseObjectPart& part =
      sphere.InitSkillObject(player(), nullptr, nullptr, nullptr, punch.weapon);
  EXPECT_NE(part.object().Get<Collider>().center(), sphere.collider_properties.Center);
  EXPECT_FALSE(part.object().Get<Collider>().enabled());
}

TEST_F(AttackTest, SheathingDropsAQueuedPressAndAStartThatIsUnderWay) {
  Wield("fighting_0001");
  SkillBaseObjectPart& tackle = Part(1);
  SkillBaseObjectPart& smash = Part(2);
  ASSERT_TRUE(QueueBehind(smash, "skill_2", "skill_1"));
  Press("weapon_1");
  EXPECT_FALSE(CanPress("skill_1"));
  // CheckCD is true while a skill is ready, so the dropped press has cost no cooldown.
  EXPECT_TRUE(tackle.CheckCD());

  // Both fingers lift together: the press is accepted, and its button is gone before it starts.
  Press("weapon_1");
  // Both points are looked up while the buttons are there. The skill's finger comes first in both
  // loops, so its press is taken before the weapon is sheathed.
  const std::vector<Vec2> points{PointOf("skill_1"), PointOf("weapon_1")};
  for (int finger : {0, 1}) fingers().Down(finger, points[finger]);
  game().Step(2);
  for (int finger : {0, 1}) fingers().Up(finger, points[finger]);
  game().Step(5);
  EXPECT_TRUE(tackle.CheckCD());
  EXPECT_TRUE(tackle.isEndRoutineUseSkill);
  EXPECT_FALSE(player().basicBehavior->IsOverriding());
}

// A queued press that is about to start belongs to the drawn weapon: a switch in that frame drops
// it, rather than leave the next weapon's moves to play a skill that they do not have.
TEST_F(AttackTest, SwitchingWeaponsDropsAQueuedStartThatIsUnderWay) {
  Wield("fighting_0001");
  Wield("sword_0002");
  SkillBaseObjectPart& first = Part(1);
  SkillBaseObjectPart& whirlwind = Part(2);
  ASSERT_TRUE(QueueBehind(first, "skill_1", "skill_2"));
  ASSERT_NE(player().Queue_Next_Skill_Play, nullptr);

  // The finger on the fists lifts in the frame after the queued start is launched.
  const Vec2 fists = PointOf("weapon_1");
  // The finger rests on the button beforehand, so that only its lift has to hit the right frame.
  fingers().Down(1, fists);
  ASSERT_TRUE(game().StepUntil([&] { return first.isSkillFullEnd; }, 1.0F));
  fingers().Up(1, fists);
  game().StepSeconds(1.0F);
  EXPECT_EQ(player().Entity_weaponHolding->weaponBase->weaponType, WeaponType::Hand);
  // A move asked of a weapon that does not have it would leave a warning here.
  EXPECT_THAT(log.warnings, testing::IsEmpty());
  EXPECT_TRUE(whirlwind.isEndRoutineUseSkill);
  EXPECT_TRUE(whirlwind.CheckCD());
  EXPECT_FALSE(player().basicBehavior->IsOverriding());
}

// The rocket crash goes on after a switch, but its later moves are the rocket's and stay unplayed.
TEST_F(AttackTest, ASkillThatOutlivesItsWeaponPlaysNoMoreOfItsMoves) {
  Wield("fighting_0001");
  Wield("fruit_0001");
  fingers().Tap("skill_2");
  game().Step(3);
  // Without a skill playing at the switch, the checks below would prove nothing.
  ASSERT_NE(player().Entity_SBOP_Playing, nullptr);
  Press("weapon_1");
  game().StepSeconds(2.0F);
  EXPECT_EQ(player().Entity_weaponHolding->weaponBase->weaponType, WeaponType::Hand);
  EXPECT_THAT(log.warnings, testing::IsEmpty());
}

// Each kind of enemy has its own copy of its attack, so that its speed does not time the player's.
TEST_F(AttackTest, AnEnemysAttackSpeedTimesOnlyItsOwnAttack) {
  const SkillBase& punch = Part(0).skill();
  const float punch_time = punch.animation_fullEnd_time;
  EnemyBase& enemy = Dummy(kForward * 3.0F);
  // Setting the speed rewrites the full end time of the enemy's skill, so with a shared object the
  // punch would change as well.
  enemy.SetEnemyStat({.hp = 10, .attack_speed = 4.0F});
  const SkillBase& its_attack = enemy.weapon_object->Weapon_Skill_SKOP_List[0]->skill();
  EXPECT_EQ(its_attack.animation_fullEnd_time, GlobalVariables::AttackSpeedToAnimationSpeed(4.0F));
  EXPECT_NE(&its_attack, &punch);
  EXPECT_EQ(punch.animation_fullEnd_time, punch_time);
}

TEST_F(AttackTest, CooldownManaAndStunRefuseAPress) {
  Wield("fighting_0001");
  Press("skill_1");
  game().StepSeconds(1.0F);
  // The button shows what is left of the cooldown, here a second or more after the press.
  EXPECT_EQ(The<PlayerSkillButtonManager>().first_skill_btn->skill_cd_uiText->text(), "4");
  Press("skill_1");
  EXPECT_FALSE(Part(1).isSkillStart);

  // With no mana the press is refused before a cooldown begins, so the skill stays ready.
  player().ChangeCurrentMana(-player().MaxMana());
  Press("skill_2");
  EXPECT_TRUE(Part(2).CheckCD());

  player().ApplyEffect(HumanStatus::Stunt);
  fingers().Tap("normal_attack");
  game().Step(3);
  EXPECT_FALSE(Part(0).isSkillStart);
  EXPECT_FALSE(player().skillArrow->object().active());
}

TEST_F(AttackTest, MasteryUnlocksASkillAndDropsItsSurplus) {
  WeaponObjectPart& fists = Wield("fighting_0001", 2);
  EXPECT_FALSE(CanPress("skill_2"));
  EXPECT_EQ(fists.WeaponExpNextLevel(), 73);
  // Far more than the 73 needed, yet it gives one level, from 2 to 3, and the rest is lost instead
  // of counting towards the next.
  fists.AddExpMasteryWeapon(5000);
  EXPECT_EQ(fists.WeaponMasteryLevelCurrent(), 3);
  EXPECT_EQ(fists.WeaponExpCurrent(), 0);
  EXPECT_TRUE(CanPress("skill_2"));

  player()._sp_Melee = 10;
  fists.RewriteWeaponMasteryLevelExp(100, 0);
  EXPECT_EQ(fists.weaponCurrentDamage, fists.weaponBaseDamage + 17);
  fists.RewriteWeaponMasteryLevelExp(599, 0);
  // Enough for a level, but at 599 gained exp no longer raises mastery.
  fists.AddExpMasteryWeapon(fists.WeaponExpNextLevel());
  EXPECT_EQ(fists.WeaponMasteryLevelCurrent(), 599);
}

TEST_F(AttackTest, ThePickWeighsViewAndDistanceAndADragOverridesIt) {
  auto& picker = The<NearPlayerAttack>();
  // Slightly behind the player and about 7.3 away. The other enemy is farther, at 8, but straight
  // ahead, and wins.
  EnemyBase& aside = Dummy({7.0F, 0.0F, -2.0F});
  EXPECT_EQ(picker.GetTarget(), nullptr);
  EnemyBase& ahead = Dummy({0.0F, 0.0F, 8.0F});
  EXPECT_EQ(picker.GetTarget(), &ahead);

  const Vec2 stick = PointOf("normal_attack");
  // Dragging to the right points at the enemy on the right, which the plain pick passed over.
  fingers().Drag(stick, stick + Vec2(80.0F, 0.0F), 6);
  EXPECT_EQ(SoftTarget(), &aside);

  // The dead are left out of the pick, first the one ahead and then the other, until none remains.
  ahead.ChangeCurrentHP(&player(), -kSturdy);
  EXPECT_EQ(picker.GetTarget(), &aside);
  aside.ChangeCurrentHP(&player(), -kSturdy);
  EXPECT_EQ(picker.GetTarget(), nullptr);
}

TEST_F(AttackTest, DashesAlternateAndFollowTheStickOrElseTheAim) {
  Vec3 from = PlayerPosition();
  const Vec2 button = PointOf("dash");
  // Dragging up aims forward, so without the stick the dash goes along kForward.
  fingers().Drag(button, button + Vec2(0.0F, 80.0F), 6);
  game().Step(2);
  EXPECT_EQ(Animation(), "idle2dash1");
  EXPECT_TRUE(player().isDashing);
  game().StepSeconds(1.1F);
  EXPECT_FALSE(player().isDashing);
  EXPECT_THAT(Flat(PlayerPosition() - from), IsNear(kForward * 4.6F, 0.5F));

  fingers().SteerAlong(-kForward);
  game().Step(3);
  from = PlayerPosition();
  fingers().Tap("dash");
  game().Step(2);
  EXPECT_EQ(Animation(), "idle2dash2");
  game().StepSeconds(0.3F);
  EXPECT_LT(PlayerPosition().z - from.z, -5.5F);
}

TEST_F(AttackTest, ADashCoolsDownAndOneCutShortByDeathLocksNothing) {
  SkillBaseObjectPart& dash = *player().dash_dynamic_skill->skill_SKOP;
  const ParticleSystem& effect = *dynamic_cast<const SBOP_Dash&>(dash).ground_dash_particle;
  fingers().Tap("dash");
  // The cost is taken when the dash starts, so the start is awaited before mana is read.
  ASSERT_TRUE(game().StepUntil([&] { return dash.isSkillStart; }, 0.1F));
  EXPECT_EQ(player().CurrentMana(), player().MaxMana() - dash.skill().skill_mana_cost);
  float cooled = 0.0F;
  bool showed_effect = false;
  // Counts the cooldown in frames and gives up after 5 s. The effect may be gone before the loop
  // ends, so having seen it once is enough.
  while (!dash.CheckCD() && cooled < 5.0F) {
    game().Step();
    cooled += kTestFrameSeconds;
    showed_effect |= effect.particle_count() > 0;
  }
  EXPECT_NEAR(cooled, dash.skill().skill_cooldown, 0.15F);
  EXPECT_TRUE(showed_effect);

  game().StepSeconds(1.0F);
  fingers().Tap("dash");
  game().Step(3);
  ASSERT_TRUE(player().isDashing);
  Hurt(Dummy(kForward * 6.0F), 1000);
  // Long enough for the player to be alive again. Death cut the dash short, so its flags must have
  // been cleared without its normal end.
  game().StepSeconds(2.5F);
  ASSERT_FALSE(player().IsDeath);
  EXPECT_FALSE(player().isDashing || player().moveBehaviour->isAntiGravity);
  EXPECT_FALSE(player().basicBehavior->IsOverriding());
  EXPECT_TRUE(dash.CheckCD());
  fingers().Tap("dash");
  EXPECT_TRUE(game().StepUntil([&] { return player().isDashing; }, 0.1F));
}

TEST_F(AttackTest, AJumpOutOfADashSlidesOnUntilASecondJump) {
  fingers().Tap("dash");
  game().Step(3);
  fingers().Tap("jump");
  game().Step(4);
  // The first jump gives gravity back but leaves the slide; the second ends the dash and the
  // playing skill with it.
  EXPECT_TRUE(player().isDashing);
  EXPECT_FALSE(player().moveBehaviour->isAntiGravity);
  fingers().Tap("jump");
  EXPECT_FALSE(player().isDashing);
  EXPECT_EQ(player().Entity_SBOP_Playing, nullptr);
}

TEST_F(AttackTest, TheCutlassReachesTheHandLateAndNeverAfterItIsSheathed) {
  Object& cutlass = *Wield("sword_0001").weaponModel;
  EXPECT_EQ(cutlass.parent(), player().holdingRightHand);
  Press("weapon_1");
  EXPECT_EQ(State().player.weapon, "fighting_0001");
  EXPECT_EQ(cutlass.parent(), player().holdingRoot);
  // The weapon is being drawn, but its model stays at the root until later in the move. The next
  // press sheathes it before that, and the pending hand-over must not follow.
  fingers().Tap("weapon_2");
  EXPECT_EQ(cutlass.parent(), player().holdingRoot);
  Press("weapon_2");
  EXPECT_EQ(cutlass.parent(), player().holdingRoot);
  EXPECT_EQ(State().player.weapon, std::nullopt);
}

// Its frame goes with it, or the slot would show the sheathed weapon that takes its place as drawn.
TEST_F(AttackTest, AWeaponReplacedWhileDrawnLeavesNoFrameOnItsSlot) {
  Wield("sword_0001");
  WeaponSlotUI& slot = *The<WeaponSlotUIManager>().slotSecond;
  ASSERT_TRUE(slot.image_selected->active());
  // Puts another weapon into the slot whose own weapon is drawn; holding, selection and frame must
  // all go.
  slot.CanEquipWeapon(*player().playerWeaponBag->GetWeaponObjectPart("sword_0002"));
  EXPECT_EQ(player().Entity_weaponHolding, nullptr);
  EXPECT_EQ(The<WeaponSlotUIManager>().selectedSlotNow, nullptr);
  EXPECT_FALSE(slot.image_selected->active());
}

// Or the body would get up from where it fell to draw it.
TEST_F(AttackTest, TheDeadDrawNoWeapon) {
  Wield("sword_0001");
  // Sheathed first, so that the later touch on the same button asks for a draw.
  Press("weapon_2");
  Hurt(Dummy(kForward * 6.0F), kSturdy);
  game().Step(3);
  ASSERT_EQ(Animation(), "Die");
  fingers().Tap("weapon_2");
  game().Step(3);
  EXPECT_EQ(Animation(), "Die");
  EXPECT_EQ(player().Entity_weaponHolding, nullptr);
}

TEST_F(AttackTest, ARunAtATargetEndsInAnAttack) {
  EnemyBase& enemy = Dummy(kForward * 7.0F);
  The<NearPlayerAttack>().DoingAttack(enemy);
  EXPECT_TRUE(game().StepUntil([this] { return Animation() == "roll_kick"; }, 1.0F));
  EXPECT_TRUE(game().StepUntil([&] { return enemy.CurrentHP() < kSturdy; }, 2.0F));
}

TEST_F(AttackTest, AimingByTouchSlowsTimeUntilTheFingerLands) {
  Wield("fruit_0001");
  auto& fist = dynamic_cast<F_Rocket_SBOP_NormalAttack&>(Part(0));
  // Locks on to the ground layer alone. Time drops to a tenth and stays there until a touch gives
  // the point.
  LockOnSkill_SO{.LockOnLayer = layers::kGroundMask}.LockOn(fist, fist);
  game().StepSeconds(1.0F);
  EXPECT_FLOAT_EQ(State().time_scale, 0.1F);
  fingers().TapAt({800.0F, 330.0F}, 4);
  EXPECT_EQ(State().time_scale, 1.0F);
  EXPECT_GT(fist.transform().forward().x, 0.1F);
}

TEST_F(AttackTest, NoFlurryOfFingersLeavesThePlayerStuck) {
  constexpr std::array kWeapons{"sword_0001", "fruit_0001", "sword_0002", "fruit_0002"};
  constexpr std::array kControls{"normal_attack", "skill_1",  "skill_2",  "dash",
                                 "jump",          "weapon_2", "weapon_3", "normal_attack"};
  CreativeBuild::instance->isNoCooldown = CreativeBuild::instance->isNoMana = true;
  const Vec3 home = PlayerPosition();
  EnemyBase& enemy = Dummy(kForward * 2.0F);
  // A fixed seed repeats the same presses in every run, so a failing round can be played again.
  Random dice(7);
  for (int round = 0; round < 24; ++round) {
    SCOPED_TRACE(round);
    game().PlacePlayer(home);
    Wield(kWeapons.at(round % kWeapons.size()));
    for (int move = 0; move < 24; ++move) {
      // The upper end is excluded, so this gives finger 0 or 1, and Range(0, 8) fits the eight
      // controls, of which normal_attack fills two.
      const int finger = dice.Range(0, 2);
      fingers().Up(finger, {});
      // A control may be absent, as a skill button is while the weapon is sheathed; the turn then
      // passes without a press.
      if (const auto control = fingers().Find(kControls.at(dice.Range(0, 8)))) {
        fingers().Down(finger, control->point);
      }
      game().Step(dice.Range(1, 12));
    }
    for (int finger : {0, 1}) fingers().Up(finger, {});
    // Gives whatever is under way time to run out; after it nothing may still hold the player.
    game().StepSeconds(5.0F);

    EXPECT_FALSE(player().basicBehavior->IsOverriding());
    EXPECT_FALSE(player().isDashing || player().moveBehaviour->isAntiGravity);
    EXPECT_FALSE(player().skillArrow->object().active());
    EXPECT_TRUE(enemy.Entity_navmeshAgent->enabled());
    // Covers the skill parts of the whole world, the enemy's as well as those of weapons not drawn
    // now.
    for (const SkillBaseObjectPart* part : world().FindAll<SkillBaseObjectPart>()) {
      EXPECT_TRUE(!part->isSkillStart && part->isSkillFullEnd) << part->skill().name;
      EXPECT_EQ(part->object().parent(), &part->owner().object()) << part->skill().name;
    }
  }
}

TEST_F(AttackTest, ACastEndsWithTheFingerAndItsEffectNeverComesLate) {
  Wield("fruit_0002");
  SkillBaseObjectPart& burst = Part(2);
  fingers().TapAt(PointOf("skill_2"), 6);
  EXPECT_FALSE(burst.isSkillStart);
  // The finger lifted after six frames and cut the cast, yet the cooldown runs.
  EXPECT_FALSE(burst.CheckCD());
  game().StepSeconds(0.5F);
  EXPECT_FALSE(burst.object().children().front()->active());
}

TEST_F(AttackTest, AnEnemyThatDiedUnderAStreamIsNotImmuneAfterwards) {
  Wield("fruit_0002");
  EnemyBase& enemy = Dummy(kForward * 1.5F, 10);
  fingers().TapAt(PointOf("normal_attack"), 80);
  ASSERT_TRUE(enemy.IsDeath);
  // The same enemy comes back to life within 6 s and must be open to the stream that killed it.
  ASSERT_TRUE(game().StepUntil([&] { return !enemy.IsDeath; }, 6.0F));
  game().PlacePlayer(enemy.transform().position() - kForward * 1.5F);
  fingers().TapAt(PointOf("normal_attack"), 30);
  EXPECT_TRUE(enemy.IsDeath);
}

}  // namespace
}  // namespace isles
