/*
 * Turns one entry of the enemy data into a working enemy that stands at a marker. `BuildEnemy`
 * makes a post, a "home" under it and the enemy's object under that, then sets the enemy's
 * identity. `AddBody` gives the object its children, weapon, movement and fighter, and `AddTree`
 * loads the behaviour tree and fills its variables by name. The order counts: `AddTree` fetches
 * the `EnemySkillPool` that `AddBody` adds, and takes its waypoints from the points that
 * `AddPatrol` hangs on the post.
 */
#include "content/enemies/enemy_builder.hpp"

#include <fmt/core.h>

#include "content/combat/fighter.hpp"
#include "content/effects/effects.hpp"
#include "engine/animation/animator.hpp"
#include "engine/assets/assets.hpp"
#include "engine/assets/model.hpp"
#include "engine/assets/named_file.hpp"
#include "engine/behaviour/behaviour_tree.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/physics/character_mover.hpp"
#include "engine/render/instantiate.hpp"
#include "game/camera/fixed_head_pos.hpp"
#include "game/combat/enemies/enemy_base.hpp"
#include "game/combat/enemies/enemy_move_behaviour.hpp"
#include "game/combat/enemies/patrol_point_random.hpp"
#include "game/combat/skills/skill_base.hpp"
#include "game/combat/weapons/weapon_base.hpp"
#include "game/combat/weapons/weapon_object_part.hpp"
#include "game/globals/global_variables.hpp"
#include "game/locomotion/basic_behaviour.hpp"
#include "game/player/player_character.hpp"

namespace isles {
namespace {

// Shares of the body's height.
constexpr float kHeadShare = 0.8F;
constexpr float kChestShare = 0.55F;
// Added to the height, not multiplied by it: a body 2 high gets its bar at 2.4.
constexpr float kBarClearance = 0.4F;
// Multiplies the radius: a body of radius 0.5 passes 0.8 to `AddShadow`.
constexpr float kShadowPerRadius = 1.6F;
constexpr float kTurnDegreesPerFrame = 10.0F;
// After its own skill a boss stands open to attack for this long.
constexpr float kSpecialRecoverySeconds = 0.6F;

Object& AddPoint(Object& parent, std::string name, float height) {
  Object& point = parent.AddChild(std::move(name));
  point.transform().SetLocalPosition(kUp * height);
  return point;
}

// The three points are children of the post and not of the enemy, so they stay where they are when
// the enemy walks off.
PatrolPointRandom& AddPatrol(Object& post) {
  auto& patrol = post.Add<PatrolPointRandom>();
  patrol.spawn_point = &post.AddChild("spawn point");
  patrol.patrol_1 = &post.AddChild("patrol 1");
  patrol.patrol_2 = &post.AddChild("patrol 2");
  return patrol;
}

// The mover and the navigation agent get the same radius, so that paths are planned for the width
// that collides.
void AddLocomotion(EnemyBase& enemy, float radius, float height) {
  Object& object = enemy.object();
  object.Add<CharacterMover>(radius, height);
  object.Add<NavAgent>().radius = radius;
  object.Add<EditNavmeshOffset>();
  auto& manager = object.Add<BasicBehaviour>();
  manager.source_entity = &enemy;
  manager.turnSmoothing = kTurnDegreesPerFrame;
  object.Add<EnemyMoveBehaviour>().source_entity = &enemy;
}

void AddBody(EnemyBase& enemy, const EnemyKind& kind) {
  const DataNode body = kind.data["body"];
  body.AllowOnly({"model", "controller", "height", "radius", "mass"});
  const float height = body["height"].Within(0.5F, 10.0F);
  // The height is read first because half of it bounds the radius: a height of 2 allows 0.1 to 1.
  // Even the least height, 0.5, leaves a range of 0.1 to 0.25.
  const float radius = body["radius"].Within(0.1F, height / 2);
  enemy.mass = body["mass"].Within(1.0F, 1000.0F);

  // The enemy finds the first three children and the last by their places.
  Object& object = enemy.object();
  AddPoint(object, "head point", height * kHeadShare).Add<FixedHeadPos>();
  AddFloatingHealthBar(enemy, height + kBarClearance);
  auto& skills = object.Add<EnemySkillPool>();
  skills.enemy = &enemy;
  skills.enemy_weapon = &AddEnemyWeapon(enemy, kind.kit);
  auto& assets = enemy.world().Get<Assets>();
  const Object& model =
      InstantiateModel(assets.Get<Model>(body["model"], "models/cast/{}.glb"), object);
  AddShadow(object, radius * kShadowPerRadius);
  // Comes after the other points because the enemy looks it up as the last child; a further child
  // added to the object would take that place. On a body 2 high it sits at 1.1.
  AddPoint(object, "lock icon", height * kChestShare);

  enemy.animator = &object.Add<Animator>();
  AddLocomotion(enemy, radius, height);
  MakeFighter(enemy, model,
              LoadedName<AnimatorController>(assets, body["controller"], "animation/{}.json"));
  skills.enemy_weapon->weaponModel = AddWeaponModel(enemy, kind.data["weapon"]["model"]);
}

void AddTree(EnemyBase& enemy, const EnemyKind& kind, const PatrolPointRandom& patrol,
             PlayerCharacter& player) {
  auto& tree = enemy.object().Add<bt::BehaviourTree>();
  // Has to come before the `GetVariable` calls, which look up what the loaded tree declares. Each
  // result is dereferenced at once, so the quoted names and types must match those in the tree's
  // file.
  tree.Load(enemy.world().Get<Assets>().Data("data/trees/enemy.json"));
  *tree.GetVariable<Ref<EntityBase>>("Self") = &enemy;
  *tree.GetVariable<Ref<EntityBase>>("Player") = &player;
  *tree.GetVariable<Ref<Object>>("PlayerObject") = &player.object();
  *tree.GetVariable<Ref<EnemySkillPool>>("Skills") = &enemy.object().Get<EnemySkillPool>();
  *tree.GetVariable<std::vector<Ref<Object>>>("Waypoints") = {patrol.patrol_1, patrol.patrol_2};

  // The ranges and the speed have no fallback here, while "Blows" becomes 1 when the entry leaves
  // it out. A new tuning key must also be added to the list of allowed ones.
  const DataNode tuning = kind.data["tree"];
  tuning.AllowOnly({"SearchRange", "NearRange", "ChaseRange", "AttackRange", "RunSpeed", "Blows",
                    "SpecialRange"});
  *tree.GetVariable<float>("Search Distance") = tuning["SearchRange"].Within(0.0F, 100.0F);
  // These four have the same name in the data and in the tree, so one loop serves them.
  // "SearchRange" stands apart because the tree calls it "Search Distance".
  for (const char* name : {"NearRange", "ChaseRange", "AttackRange", "RunSpeed"}) {
    *tree.GetVariable<float>(name) = tuning[name].Within(0.0F, 100.0F);
  }
  *tree.GetVariable<int>("Blows") = tuning["Blows"].Or(1);
  // Index 1 of the kit holds the special skill and may be null; then the three variables keep the
  // values that the tree was loaded with, and "SpecialRange" is not read from the data. With a
  // skill that ends at 1.4 seconds, "SpecialSeconds" becomes 2.0.
  if (const SkillBase* special = kind.kit.skills[1]) {
    *tree.GetVariable<bool>("HasSpecial") = true;
    *tree.GetVariable<float>("SpecialRange") = tuning["SpecialRange"].As<float>();
    *tree.GetVariable<float>("SpecialSeconds") =
        special->animation_fullEnd_time + kSpecialRecoverySeconds;
  }
}

}  // namespace

EnemyBase& BuildEnemy(Object& parent, const EnemyKind& kind, std::string unique_id,
                      const Object& marker, PlayerCharacter& player) {
  Object& post = parent.AddChild(unique_id + " post");
  // The marker's position goes to the post, while its rotation goes to the enemy's own object, so
  // the patrol points are not turned with it.
  post.transform().SetPosition(marker.transform().position());
  Object& object = post.AddChild("home").AddChild(unique_id);
  object.transform().SetRotation(marker.transform().rotation());
  object.tag = GlobalVariables::Tag_Enemy;
  object.SetLayer(layers::kEnemy);

  auto& enemy = object.Add<EnemyBase>();
  // The id is moved from here, so its other uses, the names of the post and of the object, must
  // come earlier.
  enemy.Entity_Unique_ID = std::move(unique_id);
  enemy.Entity_Name = kind.data["name"].As<std::string>();
  enemy.level_require = kind.data["level"].Within(1, EntityBase::MaxLevel);
  enemy.IsBoss = kind.boss;
  AddBody(enemy, kind);
  AddTree(enemy, kind, AddPatrol(post), player);
  return enemy;
}

}  // namespace isles
