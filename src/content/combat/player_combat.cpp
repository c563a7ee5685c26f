/*
 * Turns the player's body into a fighter that is wired to the HUD. BuildPlayerCombat runs the
 * steps in order: MakeFighter fills in the hand sockets, on which AddEffects and AddWeapons then
 * hang trails and weapon models. The combat controls are built as an argument of AddWeapons, so
 * the buttons exist before the weapons that point to them. The numbers come from
 * data/weapons.json, and the HUD, the analytics channels and the arsenal must already be in the
 * world.
 */
#include "content/combat/player_combat.hpp"

#include "content/combat/arsenal.hpp"
#include "content/combat/combat_controls.hpp"
#include "content/combat/fighter.hpp"
#include "content/effects/effects.hpp"
#include "content/hud/hud.hpp"
#include "engine/assets/assets.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/canvas.hpp"
#include "game/combat/effects/sub_skill_pool.hpp"
#include "game/combat/weapons/player_weapon_bag.hpp"
#include "game/combat/weapons/weapon_object_part.hpp"
#include "game/entity/bars.hpp"
#include "game/globals/layers.hpp"
#include "game/hud/hud_details.hpp"
#include "game/player/player_character.hpp"
#include "game/player/player_exp_manager.hpp"
#include "game/player/player_gold_manager.hpp"

namespace isles {
namespace {

constexpr Vec3 kNumbersPlace{0.0F, 2.1F, 0.0F};
constexpr float kNumberSize = 44.0F;
constexpr float kFistTrailLength = 0.3F;
// As for enemies: the bonuses of mastery and stats are added to it, and must stay within an int.
constexpr int kMostDamage = 1'000'000;
constexpr Color kFistTrailColor = Rgb(0xFFE9A8, 0.6F);

// The health bar component sits on the HUD's slider while its damage numbers hang on a canvas that
// follows the player; only a pointer joins the two.
void AddBars(PlayerCharacter& player, const Hud& hud) {
  auto& health = hud.health.slider->object().Add<HealthBar>();
  health.IsUIHealthBar = true;
  health.entitySource = &player;
  health.slider = hud.health.slider;
  health.text = hud.health.label;
  // Over the player's head, where the eyes are in a fight.
  auto& numbers = ui::AddWorldCanvas(player.object(), "numbers", {});
  // Drawn without a depth test, so that the player's own body cannot cover the numbers.
  numbers.depth_test = false;
  numbers.transform().SetLocalPosition(kNumbersPlace);
  numbers.object().Add<IconLookAtPlayer>();
  health.parent_damage_display_controller =
      &AddDamageNumbers(numbers.object(), {}, kNumberSize, Victim::kPlayer);
  player._healthBar = &health;

  auto& mana = hud.mana.slider->object().Add<ManaBar>();
  mana.slider = hud.mana.slider;
  mana.text = hud.mana.label;
  player._manaBar = &mana;
}

// On an object of their own, for they are used while the player is hidden too.
void AddProgress(PlayerCharacter& player, const Hud& hud, Object& holder) {
  // Taken by reference, since the player and the wallet keep the addresses of its channels.
  auto& channels = player.world().Get<AnalyticsChannels>();
  player.combat_start_event = &channels.combat_start;
  player.level_up_event = &channels.level_up;
  player.event_stat_build = &channels.stats_build;
  player.event_reset = &channels.stats_reset;

  player.playerExpManager = &holder.Add<PlayerExpManager>();
  player.playerExpManager->player = &player;
  player.playerExpManager->ui_level_exp = hud.level;

  auto& wallet = holder.Add<PlayerGoldManager>();
  wallet.ui_gold = hud.gold;
  wallet.ui_gold_popup = hud.gold_popup;
  wallet.event_gain = &channels.currency_gain;
  wallet.event_lose = &channels.currency_lose;
  player.playerGoldManager = &wallet;
}

void AddEffects(PlayerCharacter& player) {
  player.level_up_particle = &AddEffect(player.object(), "level_up", Autoplay::kNo);
  // Needs the hand sockets that MakeFighter has set. The ribbons reach at most 1.6 lengths, so 0.3
  // ends them 0.48 m along the socket's +z.
  for (Object* fist : {player.left_hand_pos, player.right_hand_pos}) {
    AddSwordTrail(*fist, player.object(), kFistTrailLength, kFistTrailColor);
  }
}

void AddSubSkillPool(PlayerCharacter& player, Object& holder) {
  player.sub_skill_pool = &holder.AddChild("sub skills").Add<SubSkillObjectPool>();
  // Captures nothing: the pool's object is passed in on each call, so the template can run long
  // after this function has returned.
  player.sub_skill_pool->object_template = [](Object& pool) -> SubSkillObject& {
    Object& object = pool.AddChild("sub skill");
    object.SetLayer(layers::kSkill);
    auto& sub_skill = object.Add<SubSkillObject>();
    sub_skill.selfCollider = &object.Add<SphereCollider>();
    // A trigger reports what it overlaps but does not push bodies away.
    sub_skill.selfCollider->is_trigger = true;
    return sub_skill;
  };
}

void AddWeapons(PlayerCharacter& player, const DataNode& weapons,
                PlayerSkillButtonManager& buttons) {
  World& world = player.world();
  auto& bag = world.AddRoot("weapon bag").Add<DontDestroyPlayerWeaponBag>();
  // Each key does double duty, as the name of the child object and as the id of the Arsenal item
  // whose kit the weapon uses, so a weapon listed here needs an item of the same id.
  for (const auto& [id, data] : weapons.Members()) {
    auto& weapon = bag.object().AddChild(id).Add<WeaponObjectPart>();
    weapon.weaponBase = world.Get<Arsenal>().Item(id).item_player_weapon;
    weapon.entity = &player;
    weapon.is_player_weapon = true;
    // An int holds about 2.1 billion, so even the largest damage leaves room for a bonus of two
    // thousand times.
    weapon.weaponBaseDamage = data["damage"].Within(0, kMostDamage);
    // Either model may be absent from the data, which leaves its pointer null.
    weapon.weaponModel = AddWeaponModel(player, data["model"]);
    weapon.SubWeaponTransform = AddWeaponModel(player, data["second_model"]);
    // Every weapon enters the bag unequipped. Its kit, wielder and models are in place by now,
    // while the links to the HUD follow below.
    WeaponBase::UnequipWeapon(weapon);
    weapon.ui_weapon_mastery = world.Get<Hud>().mastery;
    weapon.skillbtns = &buttons;
    bag.Register(weapon);
  }
  player.playerWeaponBag = &bag;
}

}  // namespace

void BuildPlayerCombat(PlayerCharacter& player) {
  World& world = player.world();
  const Hud& hud = world.Get<Hud>();
  const DataNode data = world.Get<Assets>().Data("data/weapons.json");
  player.Entity_Name = "Player";
  player.Entity_Unique_ID = "player";
  MakeFighter(player, player.object(), "normal");
  // The node holds just the name of a skill. NewSkill builds the skill from it, and the check
  // below uses the same name to look up the kind.
  const DataNode dash = data["dash"];
  player.dash_skill = &world.Get<Arsenal>().NewSkill(dash);
  // Any other kind would strike with the weapon, which the dash has none of.
  if (world.Get<Assets>()
          .Data("data/skills.json")[dash.As<std::string>()]["kind"]
          .As<std::string>() != "dash") {
    dash.Expected(R"(the name of a skill of the kind "dash")");
  }
  player.sizeTabCollapseButton = hud.menu_tab;

  // The pool of sub skills goes under this root as well, so its objects do not move or hide with
  // the player.
  Object& holder = world.AddRoot("player's progress");
  AddBars(player, hud);
  AddProgress(player, hud, holder);
  AddEffects(player);
  AddSubSkillPool(player, holder);
  AddWeapons(player, data["weapons"], BuildCombatControls(player, data["auto_target"]));
}

}  // namespace isles
