#pragma once

#include <array>
#include <string_view>

#include "engine/scene/component.hpp"
#include "engine/ui/text_style.hpp"

namespace isles {

class ItemBase_SO;
class ItemCosmetic;
class WeaponObjectPart;
namespace ui {
class Image;
class Layout;
class Text;
}  // namespace ui

// The panel that describes the selected tile. Filling it does not show it.
class InformationItemUI final : public Component {
 public:
  // One of a weapon's skills: its name and, while it is locked, the mastery that it needs.
  struct SkillRow {
    ui::Text* skill = nullptr;
    ui::Text* skill_req = nullptr;
    ui::Layout* horizontalLayoutGroup = nullptr;
    float text_size_y = 40.0F;
    float text_size_x = 10.0F;
    float max_x = 390.0F;
  };

  ui::Text* item_name = nullptr;
  ui::Text* rarity = nullptr;
  ui::Text* detail_top = nullptr;
  ui::Image* item_frame_image = nullptr;
  ui::Image* item_icon_image = nullptr;
  Object* all_skill_content = nullptr;
  std::array<SkillRow, 3> skill_rows;
  // For an unlocked and for a locked skill.
  ui::TextStyle normalPreset;
  ui::TextStyle greyPreset;
  Object* cosmetic_detail = nullptr;
  ui::Text* cosmetic_detail_text = nullptr;

  void SetWeaponInformation(const ItemBase_SO& item, const WeaponObjectPart& weapon);
  void SetCosmeticInformation(const ItemCosmetic& item);
  // For accessories and anything else.
  void SetCommonInformation(const ItemBase_SO& item);

  // For skill 1, 2 or 3.
  void ChangeSkillFontMat(int skill_order, bool isUnlockedSkill) const;

  void TurnOnInformation() { object().SetActive(true); }
  void TurnOffInformation() { object().SetActive(false); }

 private:
  void Fill(const ItemBase_SO& item, std::string_view header, const Object* section);
  void FillSkillRow(const SkillRow& row, const WeaponObjectPart& weapon, int order) const;
};

}  // namespace isles
