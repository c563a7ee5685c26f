/*
 * Runs single behaviour tree tasks on a real enemy and judges them by what becomes of the enemy
 * and of the tree's shared variables. `Stage` comes first in each test: it picks the enemy, hides
 * the others and silences its own tree. `Run` then wraps a task in JSON, loads it into a fresh
 * tree on that enemy and fills the variables the task reads. A task's outcome is read back from a
 * variable such as `Found`, or from how far the enemy has moved.
 */
#include <fmt/core.h>

#include "engine/behaviour/behaviour_tree.hpp"
#include "engine/physics/collider.hpp"
#include "game/combat/ai/shared_variables.hpp"
#include "game/combat/enemies/enemy_base.hpp"
#include "game/combat/skills/skill_base_object_part.hpp"
#include "game/combat/weapons/weapon_object_part.hpp"
#include "game/globals/layers.hpp"
#include "game/player/player_character.hpp"
#include "play/play_test.hpp"

namespace isles {
namespace {

// A second tree on a real enemy, whose own is switched off. The enemy faces +z.
class EnemyTaskTest : public PlayTest {
 protected:
  // The id must belong to an enemy in the world, since `enemy` is dereferenced right after the
  // loop. The enemy's own tree is disabled here, before `Run` adds a second one that would
  // otherwise compete with it.
  void Stage(std::string_view id) {
    StartGame();
    for (EnemyBase* other : world().FindAll<EnemyBase>()) {
      if (other->Entity_Unique_ID == id) enemy = other;
      if (other != enemy) other->object().SetActive(false);
    }
    PutPlayer({0, 0, 3});
    // The player has just been put 3 units ahead, and the enemy gets up to 2 seconds to be active.
    game().StepUntil([this] { return enemy->object().active(); }, 2);
    enemy->object().Get<bt::BehaviourTree>().Disable();
    enemy->transform().SetRotation(kNoRotation);
    game().Step();
  }

  void PutPlayer(const Vec3& offset) { game().PlacePlayer(enemy->transform().position() + offset); }

  // Every call adds another tree to the same enemy, so a test that calls this repeatedly disables
  // the earlier tree first. The variables are declared by the loaded JSON, which is why they can
  // be filled only after `Load`.
  bt::BehaviourTree& Run(const std::string& task) {
    auto& tree = enemy->object().Add<bt::BehaviourTree>();
    tree.Load(DataNode::Parse(R"({"variables": {"Self": {"type": "entity"},
        "Player": {"type": "entity"}, "Found": {"type": "entity"}, "Both": {"type": "entities"},
        "Place": {"type": "vector"}, "Skills": {"type": "skill_pool"}}, "root": )" +
                                  task + "}",
                              "test"));
    *tree.GetVariable<Ref<EntityBase>>("Self") = enemy;
    *tree.GetVariable<Ref<EntityBase>>("Player") = &The<PlayerCharacter>();
    *tree.GetVariable<SharedEntityList::Value>("Both") = {enemy, &The<PlayerCharacter>()};
    *tree.GetVariable<Ref<EnemySkillPool>>("Skills") = &enemy->object().Get<EnemySkillPool>();
    return tree;
  }

  // `fields` is spliced in as the last members of a JSON object, so it must come without braces or
  // a trailing comma. `Found` belongs to the new tree, so a hit from an earlier call can't leak
  // into this one.
  bool FindsPlayer(const std::string& fields, const Vec3& offset) {
    PutPlayer(offset);
    bt::BehaviourTree& tree = Run(R"({"m_ReturnedEntity": "$Found", "m_Offset": [0, 1, 0],
                                      "m_TargetOffset": [0, 1, 0], )" +
                                  fields + "}");
    game().Step();
    tree.Disable();
    return (*tree.GetVariable<Ref<EntityBase>>("Found")).get() == &The<PlayerCharacter>();
  }

  EnemyBase* enemy = nullptr;
};

TEST_F(EnemyTaskTest, EveryWayOfDetectingKeepsToTheViewTheDistanceAndTheWalls) {
  Stage("enemy_pirate_0001_1");
  Object& wall = world().AddRoot("wall");
  // Halfway to a player 3 units ahead, and 1 unit up, where both offsets in `FindsPlayer` put the
  // ends of the line of sight.
  wall.transform().SetPosition(enemy->transform().position() + Vec3(0, 1, 1.5F));
  wall.Add<BoxCollider>(Vec3(2, 3, 0.2F));

  const std::vector<std::string> ways{
      R"("m_TargetEntity": "$Player")", R"("m_TargetEntities": "$Both")",
      R"("m_TargetTag": "Player")", fmt::format(R"("m_TargetLayerMask": {})", layers::kPlayerMask)};
  for (const std::string& way : ways) {
    SCOPED_TRACE(way);
    const std::string see = way + R"(, "task": "CanSeeEntity", "m_ViewDistance": 4)";
    const std::string near = way + R"(, "task": "WithinEntityDistance", "m_Magnitude": 4)";
    // The same position is tried with the wall on and then off, so only the wall can account for
    // the difference.
    wall.SetActive(true);
    EXPECT_FALSE(FindsPlayer(see, {0, 0, 3}));
    EXPECT_FALSE(FindsPlayer(near, {0, 0, 3}));
    wall.SetActive(false);
    EXPECT_TRUE(FindsPlayer(see, {0, 0, 3}));
    // At {2, 0, 1} the player is about 2.2 units away, within the 4 allowed, but some 63 degrees
    // off the enemy's facing. The distance task therefore finds it and the sight task does not.
    EXPECT_TRUE(FindsPlayer(near, {2, 0, 1}));
    EXPECT_FALSE(FindsPlayer(see, {2, 0, 1}));
    EXPECT_FALSE(FindsPlayer(see, {0, 0, 4.5F}));
    EXPECT_FALSE(FindsPlayer(near, {0, 0, 4.5F}));
  }
}

TEST_F(EnemyTaskTest, LoopDoSkillTakesTheSkillsInTurn) {
  Stage("enemy_village_0003_1");
  Run(R"({"task": "Repeat", "child": {"task": "Sequence", "children": [
    {"task": "LoopDoSkill", "enemy_skill_bool": "$Skills", "first_skill_id": 0, "last_skill_id": 1},
    {"task": "Wait", "seconds": 1.5}]}})");
  // The range runs from 0 to 1, so the third turn must wrap back to skill 0. A skill counts as
  // begun once its `isSkillFullEnd` is false.
  for (const int index : {0, 1, 0, 1}) {
    const SkillBaseObjectPart& part = *enemy->weapon_object->Weapon_Skill_SKOP_List[index];
    EXPECT_TRUE(game().StepUntil([&part] { return !part.isSkillFullEnd; }, 3)) << index;
  }
}

// A tree may name a skill that the enemy's weapon does not have.
TEST_F(EnemyTaskTest, ASkillThatTheWeaponLacksFailsTheTask) {
  Stage("enemy_pirate_0001_1");
  ASSERT_EQ(enemy->weapon_object->Weapon_Skill_SKOP_List.at(1), nullptr);
  for (const std::string task :
       {R"("task": "DoSkill", "skill_id": 1)",
        R"("task": "LoopDoSkill", "first_skill_id": 1, "last_skill_id": 1)"}) {
    SCOPED_TRACE(task);
    // A Selector goes on to its second child only when the first fails, so the player turning up
    // in `Found` proves that the skill task failed rather than succeeded or kept running.
    bt::BehaviourTree& tree =
        Run(R"({"task": "Selector", "children": [{"enemy_skill_bool": "$Skills", )" + task +
            R"(}, {"task": "SetSharedEntity", "targetValue": "$Player",
                                  "targetVariable": "$Found"}]})");
    game().Step();
    tree.Disable();
    EXPECT_EQ((*tree.GetVariable<Ref<EntityBase>>("Found")).get(), &The<PlayerCharacter>());
  }
}

TEST_F(EnemyTaskTest, TheSmallTasksWaitOutAKnockbackStepClearAndPassOnWhomTheyFound) {
  Stage("enemy_pirate_0001_1");
  PutPlayer({0, 0, -1});
  const Vec3 start = enemy->transform().position();
  // The knockback has no direction, so it occupies the enemy without carrying it away from
  // `start`.
  enemy->DoKnockback(false, {}, 100, true, false, MyForceMode::OldForce);
  // The inner Sequence rechecks `TargetOnHead` while the enemy walks, and aborts once the player
  // is no longer close. That counts as a failure, which Invert turns into success so that the
  // outer Sequence can go on.
  bt::BehaviourTree& tree = Run(R"({"task": "Sequence", "children": [
    {"task": "WaitUntilNavMeshActive", "m_TargetEntity": "$Self"},
    {"task": "Invert", "child": {"task": "Sequence", "abort": "self", "children": [
      {"task": "TargetOnHead", "self_entity": "$Self", "target_entity": "$Player"},
      {"task": "Repeat", "child": {"task": "MoveForward", "m_SelfEntity": "$Self", "speed": 3}}]}},
    {"task": "SetSharedEntity", "targetValue": "$Player", "targetVariable": "$Found"},
    {"task": "GetEnityPosition", "targetEntity": "$Found", "storeValue": "$Place"},
    {"task": "Idle", "m_Self": "$Self"}]})");
  game().StepSeconds(0.3F);
  EXPECT_THAT(Flat(enemy->transform().position() - start), IsNear(Vec3(0), 0.1F));
  game().StepSeconds(2);
  // Two seconds at speed 3 would cover 6 units. Stopping after about 1 shows that the abort ended
  // the walk.
  EXPECT_THAT(Flat(enemy->transform().position() - start), IsNear(kForward, 0.15F));
  EXPECT_THAT(*tree.GetVariable<Vec3>("Place"), IsNear(start - kForward, 0.3F));
}

TEST_F(EnemyTaskTest, WanderStrollsOnRoughlyAhead) {
  Stage("enemy_pirate_0001_1");
  const Vec3 start = enemy->transform().position();
  PutPlayer({4, 0, 0});
  Run(R"({"task": "Wander", "m_Self": "$Self", "m_MinWanderDistance": 2, "m_MaxWanderDistance": 2,
          "m_MinPauseDuration": 0.2, "m_MaxPauseDuration": 0.3})");
  game().StepSeconds(3);
  const Vec3 gone = enemy->transform().position() - start;
  // One stroll is 2 units long, so getting past 3 takes at least a second stroll in much the same
  // direction.
  EXPECT_GT(gone.z, 3);
  EXPECT_LT(std::abs(gone.x), 2);
}

}  // namespace
}  // namespace isles
