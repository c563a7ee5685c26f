#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "engine/ui/text_style.hpp"
#include "game/entity/entity_types.hpp"

namespace isles {

class PlayerCharacter;
class UI_StatScreen;
namespace ui {
class Text;
}

// One stat's row. It shows the spent points, or "points (+bonus)" while a weapon adds to them.
class UI_StatBase final : public Component {
 public:
  AttributeName attribute_name = AttributeName::Melee;
  ui::Text* base_stat_number = nullptr;
  ui::Text* other_stat_plus_number = nullptr;
  UI_StatScreen* ui_stat_screen = nullptr;

  void AddButtonClick();
  void RedrawBaseStat();
  // The plain view for a bonus of 0 or less.
  void RedrawOtherStat(int total_number);

 private:
  int points() const;

  int last_total_number_ = 0;
};

// Where the player spends stat points.
class UI_StatScreen final : public Component {
 public:
  PlayerCharacter* playerCharacter = nullptr;
  ui::Text* available_points = nullptr;
  std::vector<UI_StatBase*> rows;
  // They cover the add buttons while no point is free.
  std::vector<Object*> grey_btns;
  ui::TextStyle green;
  ui::TextStyle red;

  void DrawAvailablePoints();
  void ShowAllAddButton() { OfferPoints(true); }
  void HideAllAddButton() { OfferPoints(false); }
  // Everything anew, without any bonus.
  void RedrawAllOnStart();
  void RedrawAllStat();
  // Does nothing for a stat that has no row.
  void RedrawOtherStat(AttributeName attributeName, int total_number);

 private:
  void OnEnable() override { ShowHeldWeaponBonus(); }
  void OnStart() override;
  void OfferPoints(bool any);
  void ShowHeldWeaponBonus();
};

}  // namespace isles
