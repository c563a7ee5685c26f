/*
 * Fills the item panel for weapons, cosmetics and everything else. Each entry point calls `Fill`
 * for the shared icon, name, header and rarity, and names the one section to show. Weapons then
 * get a row for each skill, locked or not according to the weapon's mastery level.
 */
#include "game/inventory/information_item_ui.hpp"

#include <fmt/core.h>

#include <string>

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/combat/weapons/weapon_object_part.hpp"
#include "game/hub/game_manager.hpp"
#include "game/items/item.hpp"

namespace isles {

void InformationItemUI::SetWeaponInformation(const ItemBase_SO& item,
                                             const WeaponObjectPart& weapon) {
  // The header's first line stops after its label because the rarity's name has a text of its own,
  // set in `Fill`.
  Fill(item, fmt::format("品质：\n熟练等级：{}", weapon.WeaponMasteryLevelCurrent()),
       all_skill_content);
  int order = 0;
  // Skills count from 1, so the first row shows skill 1.
  for (const SkillRow& row : skill_rows) FillSkillRow(row, weapon, ++order);
}

void InformationItemUI::SetCosmeticInformation(const ItemCosmetic& item) {
  Fill(item, fmt::format("品质：\n槽位：{}", NameOf(item.slot_type)), cosmetic_detail);
  cosmetic_detail_text->SetText(item.cosmetic_detail);
}

void InformationItemUI::SetCommonInformation(const ItemBase_SO& item) {
  Fill(item, "品质：", nullptr);
}

void InformationItemUI::ChangeSkillFontMat(int skill_order, bool isUnlockedSkill) const {
  // Skill 1 is row 0; `at` throws for anything outside 1 to 3.
  const SkillRow& row = skill_rows.at(static_cast<std::size_t>(skill_order - 1));
  row.skill->SetStyle(isUnlockedSkill ? normalPreset : greyPreset);
}

void InformationItemUI::Fill(const ItemBase_SO& item, std::string_view header,
                             const Object* section) {
  item_icon_image->sprite = item.ui_icon;
  item_name->SetText(item.item_name);
  detail_top->SetText(header);
  // At most one section stays on, and a null `section` turns both off.
  for (Object* each : {all_skill_content, cosmetic_detail}) each->SetActive(each == section);

  rarity->SetText(NameOf(item.item_rarity));
  if (const RarityArt* art = DontDestroyGameManager::instance->ArtOf(item.item_rarity)) {
    rarity->SetStyle(art->preset);
    item_frame_image->sprite = art->frame;
  }
}

void InformationItemUI::FillSkillRow(const SkillRow& row, const WeaponObjectPart& weapon,
                                     int order) const {
  const std::string name = weapon.GetSkillString(/*isGetSkillName=*/true, order);
  const std::string level = weapon.GetSkillString(/*isGetSkillName=*/false, order);
  // An empty level means that the skill has no requirement. With a level of "50", mastery 49 is
  // locked and 50 is not. Other text must start with a number, or `stoi` throws.
  const bool locked = !level.empty() && weapon.WeaponMasteryLevelCurrent() < std::stoi(level);

  // The space keeps the name apart from the requirement that follows it.
  row.skill->SetText(level.empty() ? name : name + " ");
  ChangeSkillFontMat(order, !locked);
  row.skill_req->SetText(locked ? fmt::format("(需要 Lv.{})", level) : "");
  if (locked) {
    DontDestroyGameManager::instance->UpdateTextSize(*row.horizontalLayoutGroup, *row.skill,
                                                     row.max_x, row.text_size_x, row.text_size_y);
  }
}

}  // namespace isles
