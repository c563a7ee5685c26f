/*
 * Turns the entries of the weapon and skill files into linked objects: an item asks for a kit, and
 * a kit asks for its skills and its controller. Items and controllers are made once per name and
 * found again later, while kits and skills are new at every call. The links are raw pointers,
 * which works because a deque that grows at its end and a map both leave their elements where they
 * are.
 */
#include "content/combat/arsenal.hpp"

#include <fmt/format.h>

#include "content/combat/skill_builder.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/assets/assets.hpp"
#include "engine/assets/named_file.hpp"
#include "engine/ui/sprite.hpp"
#include "game/combat/weapons/weapon_kits.hpp"

namespace isles {
namespace {

constexpr std::string_view kControllerFile = "animation/{}.json";

// The table holds functions, and the call at the end runs just the chosen one. A new kind of kit
// needs a row here before the data can name it.
WeaponBase KitOfKind(const DataNode& kind) {
  return kind.OneOf<WeaponBase (*)()>({
      {"HandCombat_SO", HandCombat_SO},
      {"SwordCutlass_SO", SwordCutlass_SO},
      {"SwordDualKatana_SO", SwordDualKatana_SO},
      {"FruitRocket_SO", FruitRocket_SO},
      {"FruitSpin_SO", FruitSpin_SO},
      {"EnemyHandCombat", EnemyHandCombat},
      {"BossGrimbo", BossGrimbo},
      {"BossKingGorilla", BossKingGorilla},
  })();
}

void ReadPose(const DataNode& data, WeaponPose& pose) {
  data["position"].ReadInto(pose.localPos);
  data["rotation"].ReadInto(pose.localRot);
}

void ReadPlacement(const DataNode& model, std::optional<WeaponPlacement>& placement) {
  // The kit decides whether there is a weapon to place; the file can adjust a placement but not
  // add one.
  if (!placement) return;
  ReadPose(model["held"], placement->on_hand);
  ReadPose(model["sheathed"], placement->on_leg);
}

}  // namespace

Arsenal::Arsenal(World& world)
    : world_(world),
      skill_data_(world.Get<Assets>().Data("data/skills.json")),
      weapon_data_(world.Get<Assets>().Data("data/weapons.json")) {}

ItemWeapon& Arsenal::Item(std::string_view id) {
  const auto [entry, is_new] = items_.try_emplace(std::string(id));
  ItemWeapon& item = entry->second;
  if (!is_new) return item;
  WeaponBase& kit = NewKit(weapon_data_["weapons"][id]);
  kit.weapon_ui_so = &item;
  item.unique_item_id = id;
  item.ui_icon = ui::GetSprite(fmt::format("item_{}", id));
  item.item_player_weapon = &kit;
  // A combo is not listed among a weapon's skills.
  const int first = kit.skills[0]->isNormalComboAttack ? 1 : 0;
  // With skills combo, A, B, C the first index is 1 and the item shows A, B, C; without a combo it
  // is 0 and the item shows the first three. NewKit demands at least one name, so skills[0] has
  // been filled.
  item.skill_1 = kit.skills.at(first);
  item.skill_2 = kit.skills.at(first + 1);
  item.skill_3 = kit.skills.at(first + 2);
  return item;
}

WeaponBase& Arsenal::NewKit(const DataNode& data) {
  WeaponBase& kit = kits_.emplace_back(KitOfKind(data["kit"]));
  kit.unique_animatorController = &Controller(
      LoadedName<AnimatorController>(world_.Get<Assets>(), data["controller"], kControllerFile));
  const auto names = data["skills"].AsList<std::string>();
  // Checked before the loop, so that a wrong count is reported against the data file. The message
  // has the limit written out and must change along with the size of kit.skills.
  if (names.empty() || names.size() > kit.skills.size()) data["skills"].Expected("1 to 4 skills");
  // Hands over the node, not the string, so that NewSkill can report an unknown name at its place
  // in the file.
  for (std::size_t i = 0; i < names.size(); ++i) kit.skills.at(i) = &NewSkill(data["skills"].At(i));
  ReadPlacement(data["model"], kit.placement);
  ReadPlacement(data["second_model"], kit.sub_placement);
  return kit;
}

SkillBase& Arsenal::NewSkill(const DataNode& name) {
  const auto text = name.As<std::string>();
  const DataNode data = skill_data_[text];
  if (!data.exists()) name.Expected("the name of a skill");
  return skills_.emplace_back(ReadSkill(text, data));
}

const CharacterControllerScriptBase& Arsenal::Controller(std::string_view name) {
  const auto& graph =
      world_.Get<Assets>().Get<AnimatorController>(fmt::format(kControllerFile, name));
  // The name is given twice, as the key and for the set's constructor. If the key exists, the
  // stored set is returned unchanged.
  return controllers_.try_emplace(std::string(name), std::string(name), &graph).first->second;
}

}  // namespace isles
