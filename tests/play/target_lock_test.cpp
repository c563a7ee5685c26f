/*
 * Puts motionless enemies on open water around the player and checks how soft and hard locks
 * begin, end and steer the view. A tap on an enemy gives a soft lock, which turns the player,
 * while the lock button gives a hard one, which swaps the orbit camera for a combat camera. The
 * tests act through fingers or straight on the hub that holds both targets, then step the game
 * before they look. Times, distances and angles are checked on both sides of their limits where
 * the limit itself matters.
 */
#include "engine/behaviour/behaviour_tree.hpp"
#include "engine/camera/camera_brain.hpp"
#include "engine/camera/group_composer.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/camera/camera_rotation_zone.hpp"
#include "game/camera/combat_dual_camera.hpp"
#include "game/camera/combat_dual_group.hpp"
#include "game/camera/select_and_lock_target.hpp"
#include "game/camera/third_person_orbit_cam.hpp"
#include "game/combat/enemies/enemy_base.hpp"
#include "game/globals/global_variables.hpp"
#include "game/locomotion/move_behaviour.hpp"
#include "play/on_foot_test.hpp"

namespace isles {
namespace {

// Open water, where nothing stands between the camera and a fight.
constexpr Vec3 kArena{0.0F, -0.95F, -95.0F};

// Two real enemies that stand wherever they are put.
class TargetLockTest : public OnFootTest {
 protected:
  void SetUp() override {
    OnFootTest::SetUp();
    game().PlacePlayer(kArena);
    foe = &Summon(0, {2.0F, 0.0F, 8.0F});
    hub = player().virtual_cameras;
  }

  // Takes an enemy that is already in the world and stops its behaviour tree, navigation and
  // movement, any of which could carry it off. Different indices give different enemies, and an
  // index past the last one throws. The second of play lets the game settle around the new place.
  EnemyBase& Summon(int index, const Vec3& offset) {
    EnemyBase& enemy = *world().FindAll<EnemyBase>().at(index);
    enemy.object().Get<bt::BehaviourTree>().Disable();
    enemy.object().Get<NavAgent>().SetEnabled(false);
    enemy.moveBehaviour->SetEnabled(false);
    enemy.transform().SetPosition(kArena + offset);
    game().StepSeconds(1.0F);
    return enemy;
  }

  // Aims one unit above the entity's origin, at the body and not at the feet.
  static Vec3 Seen(const EntityBase& entity) {
    return GlobalVariables::mainCamera->WorldToScreenPoint(entity.transform().position() + kUp);
  }
  // The depth is checked first because a point behind the camera can also project to a place
  // inside the rectangle.
  static bool InFrame(const EntityBase& entity) {
    return Seen(entity).z > 0.0F && Rect{{60.0F, 60.0F}, {1220.0F, 660.0F}}.Contains(Seen(entity));
  }
  bool OnShow(const VirtualCameraBase& camera) {
    return hub->cam->object().Get<CameraBrain>().shown_camera() == camera.selfVCamera;
  }

  EnemyBase* foe = nullptr;
  // Belongs to the player, as `foe` belongs to the world; the fixture only points at them.
  SelectAndLockTarget* hub = nullptr;
};

TEST_F(TargetLockTest, ATapSoftLocksForSixteenTicksCountedFromTheLastTap) {
  fingers().TapAt(Seen(*foe));
  ASSERT_EQ(hub->soft_targeted_entity, foe);
  EXPECT_TRUE(hub->softLock->object().active());
  EXPECT_NEAR(hub->softLock->screen_position().x, Seen(*foe).x, 10.0F);
  EXPECT_NEAR(player().transform().yaw(), YawOf({2.0F, 0.0F, 8.0F}), 0.1F);

  game().StepSeconds(2.0F);
  fingers().TapAt(Seen(*foe));
  // This is 4.9 seconds after the first tap but 2.9 after the second. The lock still holds here
  // and is gone at 3.5, so the second tap must have started the count again.
  game().StepSeconds(2.9F);
  EXPECT_EQ(hub->soft_targeted_entity, foe);
  game().StepSeconds(0.6F);
  EXPECT_EQ(hub->soft_targeted_entity, nullptr);
  EXPECT_FALSE(hub->softLock->object().active());
}

TEST_F(TargetLockTest, ThePlayerFacesASoftTargetWhileRunningPastIt) {
  fingers().TapAt(Seen(*foe));
  fingers().PushStick({-1.0F, 0.0F});
  game().Step(60);
  // The stick is pushed left, so the player has to cover ground sideways while the facing stays
  // within two degrees of the enemy.
  EXPECT_LT(feet().x, kArena.x - 4.5F);
  EXPECT_LT(AngleBetween(player().transform().forward(), foe->transform().position() - feet()),
            2.0F);
}

TEST_F(TargetLockTest, ASoftTargetBehindThePlayerSwingsTheViewTowardIt) {
  foe->transform().SetPosition(kArena + Vec3(-4.0F, 0.0F, -3.0F));
  hub->SoftLockTarget(*foe);
  game().StepSeconds(5.0F);
  // From +z toward +x the enemy lies at about 233 degrees, so the view stops some 46 degrees short
  // of it. Roll is dropped from the comparison.
  EXPECT_THAT(Vec3(Vec2(hub->cam->transform().euler()), 0.0F),
              IsNear(Vec3(20.0F, 279.0F, 0.0F), 0.1F));
}

TEST_F(TargetLockTest, EitherLockEndsAtSeventeenMetresOrWithItsTarget) {
  for (const bool hard : {false, true}) {
    SCOPED_TRACE(hard ? "hard" : "soft");
    // A reference to the hub's own pointer, so that each check reads what the hub holds at that
    // moment.
    EntityBase*& locked = hard ? hub->targeted_entity : hub->soft_targeted_entity;
    const auto lock_at = [&](float distance) {
      foe->transform().SetPosition(feet() + kForward * distance);
      hard ? hub->CameraLockTarget(*foe) : hub->SoftLockTarget(*foe);
      game().Step(2);
    };
    lock_at(17.05F);
    EXPECT_EQ(locked, nullptr);
    lock_at(16.9F);
    EXPECT_EQ(locked, foe);
    foe->object().SetActive(false);
    game().Step(2);
    EXPECT_EQ(locked, nullptr);
    foe->object().SetActive(true);
    // The next pass needs the enemy active again, with its tree off so that it stays where
    // `lock_at` puts it.
    foe->object().Get<bt::BehaviourTree>().Disable();
  }
}

TEST_F(TargetLockTest, TheHardLockEndsByItsButtonADragOrATapOnAnEnemy) {
  const std::function<void()> endings[] = {[&] { fingers().Tap("lock"); },
                                           [&] {
                                             fingers().Drag({300.0F, 500.0F}, {320.0F, 500.0F}, 2);
                                           },
                                           [&] { fingers().TapAt(Seen(*foe)); }};
  // Each pass locks afresh and must leave the main camera on show, or the next could not start
  // from the same state.
  for (const auto& end : endings) {
    Press("lock");
    game().StepSeconds(1.0F);
    ASSERT_EQ(hub->targeted_entity, foe);
    EXPECT_TRUE(hub->hardLock->object().active());
    EXPECT_FALSE(OnShow(*hub->main_cam));
    EXPECT_TRUE(OnShow(hub->GetCurrentVirtualCamera()));

    const float yaw = State().camera_yaw;
    end();
    game().StepSeconds(1.0F);
    EXPECT_EQ(hub->targeted_entity, nullptr);
    EXPECT_FALSE(hub->hardLock->object().active());
    EXPECT_TRUE(OnShow(*hub->main_cam));
    EXPECT_NEAR(DeltaAngle(yaw, State().camera_yaw), 0.0F, 8.0F) << "the orbit goes on from there";
  }
  // Holds because the tap on the enemy is the last ending: it drops the hard lock and leaves a
  // soft one.
  EXPECT_EQ(hub->soft_targeted_entity, foe);
}

TEST_F(TargetLockTest, CirclingKeepsBothInFrameAndHandsOverOnceForEachChangeOfSide) {
  Press("lock");
  for (const float side : {1.0F, -1.0F, 1.0F}) {
    int hand_overs = 0;
    for (int frame = 0; frame < 400; ++frame) {
      const Vec3 to_foe = Flat(foe->transform().position() - feet());
      const VirtualCameraBase* before = &hub->GetCurrentVirtualCamera();
      // The direction is square to the line to the enemy and is worked out anew each frame, which
      // bends the run into a circle.
      fingers().SteerAlong(FromYaw(side * 90.0F) * to_foe);
      game().Step();
      if (&hub->GetCurrentVirtualCamera() != before) ++hand_overs;
      ASSERT_TRUE(InFrame(player()) && InFrame(*foe)) << "frame " << frame << " toward " << side;
    }
    // Counted for each direction apart. None is allowed too, since the camera in use may already
    // suit the side.
    EXPECT_LE(hand_overs, 1);
    EXPECT_GT(hub->cameraRotationZone->angleBetweenLines(), 100.0F) << "it has followed round";
    // The cast holds only while the hard lock lasts, when the current camera is a combat one.
    const auto& camera = static_cast<CombatDualCamera&>(hub->GetCurrentVirtualCamera());
    EXPECT_EQ(camera.is_use_left_offset(), side < 0.0F);
  }
}

// The pair is measured from the player's feet to the target's head, and the camera from where it
// stands, which on the first frame is where it was last used.
TEST_F(TargetLockTest, ACombatCameraMeasuresThePairFromTheFeetAndItselfFromWhereItStands) {
  CombatDualCamera& camera = *hub->combat_dual_cameras[0];
  camera.transform().SetPosition(feet() + Vec3(300.0F, 0.0F, 0.0F));
  hub->CameraLockTarget(*foe);
  game().Step();
  EXPECT_EQ(camera.combat_dual_group->player_position(), feet());
  // From 300 units away the framing size is at its maximum; a second later the camera has come in
  // and it is at its minimum.
  EXPECT_EQ(camera.object().Get<GroupComposer>().group_framing_size, camera.max_group_framing_size);
  game().StepSeconds(1.0F);
  EXPECT_EQ(camera.object().Get<GroupComposer>().group_framing_size, camera.min_group_framing_size);
  EXPECT_TRUE(InFrame(player()) && InFrame(*foe));
}

TEST_F(TargetLockTest, AnAttackBringsACameraOnTheEnemysSideBackBehindThePlayer) {
  Press("lock");
  game().StepSeconds(1.0F);
  foe->transform().SetPosition(feet() + Vec3(-1.0F, 0.0F, -3.0F));
  game().Step(10);
  // A small angle means that the camera stands on the enemy's side, a large one that the player is
  // between them. The test needs the bad view first, or the attack would have nothing to mend.
  ASSERT_LT(hub->cameraRotationZone->angleBetweenLines(), 75.0F);
  fingers().Tap("normal_attack");
  game().StepSeconds(1.0F);
  EXPECT_GT(hub->cameraRotationZone->angleBetweenLines(), 140.0F);
}

TEST_F(TargetLockTest, MovingTheHardLockHandsOverToTheTwinCamera) {
  Press("lock");
  EnemyBase& other = Summon(1, {-9.0F, 0.0F, -3.0F});
  const VirtualCameraBase& first = hub->GetCurrentVirtualCamera();
  hub->CameraLockTarget(*foe);
  // Locking the same enemy again must not change cameras; only the lock on `other` does.
  EXPECT_EQ(&hub->GetCurrentVirtualCamera(), &first);
  hub->CameraLockTarget(other);
  game().StepSeconds(1.5F);
  EXPECT_FALSE(first.object().active());
  EXPECT_TRUE(InFrame(player()) && InFrame(other));
}

}  // namespace
}  // namespace isles
