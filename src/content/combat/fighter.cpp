/*
 * Fits an entity out for a fight and hangs bars and weapons on it. MakeFighter has to come first:
 * it stores the model's sockets in the entity, and AddWeaponModel later hangs models on the
 * right-hand one. AddFloatingHealthBar and AddEnemyWeapon add children to an enemy and tie them to
 * it by plain pointers. From then on SteadySize rescales the bar in each late frame by its
 * distance from the main camera.
 */
#include "content/combat/fighter.hpp"

#include <algorithm>
#include <cmath>

#include "content/combat/arsenal.hpp"
#include "content/effects/effects.hpp"
#include "content/widgets/widgets.hpp"
#include "engine/animation/animator.hpp"
#include "engine/assets/assets.hpp"
#include "engine/assets/model.hpp"
#include "engine/render/instantiate.hpp"
#include "engine/ui/canvas.hpp"
#include "game/analytics/event_data.hpp"
#include "game/combat/skills/use_skill_behaviour.hpp"
#include "game/combat/weapons/weapon_object_part.hpp"
#include "game/entity/bars.hpp"
#include "game/entity/entity_base.hpp"
#include "game/globals/global_variables.hpp"

namespace isles {
namespace {

constexpr Vec2 kBarSize{200.0F, 30.0F};
// A bar 200 units wide spans 1.3 m at this scale and 2.2 m at the boss's, before SteadySize has
// its say.
constexpr float kMetresPerUnit = 0.0065F;
constexpr float kBossMetresPerUnit = 0.011F;
constexpr float kBadgeSize = 54.0F;
constexpr float kNumberSize = 76.0F;

// Makes up for most of the perspective, so that a bar can be read at the far end of a throw and
// does not fill the screen when its enemy passes the camera.
class SteadySize final : public Component {
  static constexpr float kUsualDistance = 8.0F;
  static constexpr float kSteadiness = 0.75F;
  static constexpr float kLargest = 2.2F;

  // The scale found at creation stays the base. Multiplying the current scale in OnLateFrame
  // instead would compound from frame to frame.
  void OnCreate() override { scale_ = transform().local_scale(); }

  void OnLateFrame() override {
    const Vec3 eye = GlobalVariables::mainCameraTransform()->position();
    const float distance = glm::distance(eye, transform().position()) / kUsualDistance;
    // At 8 m the factor is 1. At 16 m it is 2^0.75, about 1.68, so the bar looks 0.84 times as
    // large instead of half; at 2 m it is about 0.35. The cap takes hold near 23 m, beyond which
    // the bar shrinks with distance as usual.
    transform().SetLocalScale(scale_ * std::min(std::pow(distance, kSteadiness), kLargest));
  }

  Vec3 scale_{1.0F};
};

}  // namespace

void MakeFighter(EntityBase& entity, const Object& model, std::string_view controller) {
  entity.holdingRoot = &model.Descendant("socket_hip");
  entity.holdingChest = &model.Descendant("socket_back");
  entity.holdingLeftHand = entity.left_hand_pos = &model.Descendant("socket_hand_l");
  entity.holdingRightHand = entity.right_hand_pos = &model.Descendant("socket_hand_r");
  // Bound by reference because the entity keeps its address; a copy here would leave both
  // controller fields dangling.
  const auto& normal = entity.world().Get<Arsenal>().Controller(controller);
  entity.animatorController = entity.normal_AnimatorController = &normal;
  entity.animator->SetController(normal.GetAnimatorController());
  entity.useSkillBehaviour = &entity.object().Add<UseSkillBehaviour>();
  entity.combat_skill_event = &entity.world().Get<AnalyticsChannels>().combat_skill;
}

HealthBar& AddFloatingHealthBar(EntityBase& enemy, float height) {
  using namespace widgets;
  auto& canvas = ui::AddWorldCanvas(enemy.object(), "health bar", kBarSize,
                                    enemy.IsBoss ? kBossMetresPerUnit : kMetresPerUnit);
  // Without the depth test, scenery or the enemy's own body in front of the bar does not hide it.
  canvas.depth_test = false;
  Object& object = canvas.object();
  object.transform().SetLocalPosition(kUp * height);

  object.Add<SteadySize>();
  auto& bar = object.Add<HealthBar>();
  bar.entitySource = &enemy;
  bar.slider = AddBar(object, "bar", "bar_red", ui::Stretched()).slider;
  bar.enemy_name = &AddLabel(object, "name", "", kBodyText, enemy.IsBoss ? kGold : kLight,
                             ui::At(ui::kTop, {8, 22}, {220, 44}));
  Object& badge =
      AddPicture(object, "round_navy", ui::At(ui::kMiddleLeft, {-14, 0}, Vec2(kBadgeSize)))
          .object();
  bar.level_text = &AddLabel(badge, "level", "", kSmallText, kLight, ui::Stretched(4));
  bar.parent_damage_display_controller =
      &AddDamageNumbers(object, {0, 10}, kNumberSize, Victim::kEnemy);
  enemy._healthBar = &bar;
  return bar;
}

Object* AddWeaponModel(EntityBase& wielder, const DataNode& data) {
  // Lets a caller pass an optional field straight in, as AddWeapons does with "second_model".
  if (!data.exists()) return nullptr;
  Object& model = InstantiateModel(wielder.world().Get<Assets>().Get<Model>(data["file"]),
                                   *wielder.holdingRightHand);
  if (const DataNode trail = data["trail"]; trail.exists()) {
    AddSwordTrail(model, wielder.object(), trail["length"].As<float>(), trail["color"].As<Color>());
  }
  return &model;
}

WeaponObjectPart& AddEnemyWeapon(EntityBase& enemy, WeaponBase& kit) {
  auto& weapon = enemy.object().AddChild("weapon").Add<WeaponObjectPart>();
  // Only the address is kept, so the kit must outlive the weapon.
  weapon.weaponBase = &kit;
  weapon.entity = &enemy;
  return weapon;
}

}  // namespace isles
