/*
 * Builds the item seller's counter. One list holds the rows of all departments, and a slot's type
 * tells which department it belongs to. AddItemShop stocks the hand-combat slot, makes the list,
 * goes through the departments for a tab and its rows, and ends with the panel for the chosen
 * item. Weapon slots also look up their part in the player's weapon bag, so the player and that
 * bag must be there before this runs.
 */
#include <fmt/format.h>

#include "content/shops/shop_builders.hpp"
#include "game/combat/weapons/player_weapon_bag.hpp"
#include "game/inventory/player_item_bag_manager.hpp"
#include "game/player/player_character.hpp"
#include "game/shops/item_shop.hpp"

namespace isles {
namespace {

using namespace widgets;

struct Department {
  ShopItemType type;
  // Of its list in the data and of its tab's words.
  const char* key;
  const char* icon;
};

// The order here is the order of the tabs from the top, and of the rows in the list.
constexpr std::array kDepartments{Department{ShopItemType::Sword, "swords", "icon_sword"},
                                  Department{ShopItemType::Fruit, "fruits", "icon_fruit"},
                                  Department{ShopItemType::Head, "heads", "icon_hat"},
                                  Department{ShopItemType::Coat, "coats", "icon_coat"}};

// On a row the skills' names stand side by side.
void AddSkillNames(Object& row, SkillList& skills) {
  Object& line = AddGroup(row, "skills", kRowSmallPrint);
  auto& layout = line.Add<ui::RowLayout>();
  layout.alignment = ui::kMiddleLeft;
  layout.spacing = 24.0F;
  for (SkillList::Row& skill : skills.rows) {
    skill.name =
        &ui::AddText(line, "skill", "", kSmallText, kFaintInk, ui::Centered({0, 0}, {0, 38}));
    // Each name starts empty and 0 wide. Fitting the width lets it grow with its text, so that the
    // layout can keep the names 24 apart whatever they say.
    skill.object = &skill.name->SetFit(ui::Text::Fit::kWidth).object();
  }
}

void AddSkillRows(Object& panel, SkillList& skills) {
  constexpr float kHalfPitch = 34.0F;
  float y = 312.0F;
  for (SkillList::Row& skill : skills.rows) {
    skill.object = &AddPicture(panel, "shade", ui::At(ui::kBottom, {0, y}, {440, 62})).object();
    skill.icon = &AddPicture(*skill.object, "circle", ui::At(ui::kMiddleLeft, {30, 0}, Vec2(66)));
    skill.name = &AddLabel(*skill.object, "name", "", kBodyText, kLight,
                           ui::Stretched(76, 0, 190, 0), ui::kMiddleLeft);
    AddLabel(*skill.object, "caption", Words("shops.mastery"), kSmallText, kGrey,
             ui::Stretched(250, 0, 70, 0), ui::kMiddleRight);
    skill.lvl_req =
        &AddLabel(*skill.object, "level", "", kBodyText, kGold, ui::Stretched(376, 0, 12, 0));
    y -= kHalfPitch;
  }
}

// Joins one phrase per bonus. A single bonus gets no separator, and an item without bonuses gives
// an empty string.
std::string DescribeBonuses(const ItemAccessory& item, std::string_view separator) {
  std::vector<std::string> bonuses;
  for (const AccessoryStat& bonus : item.accessory.stat_bonus_list) {
    // Indexed by attributeName, so the order must follow its values. Numbers 5 and 6 share the
    // words for hp, and 7 and 8 those for mana; from 9 on, at() throws instead of reading past the
    // end.
    constexpr std::array kStats{"melee", "defense", "sword", "gun", "fruit",
                                "hp",    "hp",      "mana",  "mana"};
    const std::string stat = kStats.at(static_cast<std::size_t>(bonus.attributeName));
    // The plus in the format puts a sign on gains too: a bonus of 5 ends in +5, or in +5% when it
    // is a percentage.
    bonuses.push_back(fmt::format("{}{:+}{}", Words("stats." + stat), bonus.statBonusValue,
                                  bonus.isPercentBonusValue ? "%" : ""));
  }
  return fmt::to_string(fmt::join(bonuses, separator));
}

// The item is set first, because its unique_item_id is the key for the weapon part. Taking the id
// claims it, so hand combat, which also comes through here, cannot be on a row as well.
void StockWeapon(ShopContext& context, ShopItemSlot& slot, const DataNode& id) {
  slot.item_in_slot = &context.stock.Take<ItemWeapon>(id);
  slot.weaponObjectPart = context.bag.playerCharacter->playerWeaponBag->GetWeaponObjectPart(
      slot.item_in_slot->unique_item_id);
}

void AddSlot(ShopContext& context, ShopItemManager& shop, ShopItemType type, const DataNode& id) {
  const Button row =
      AddPressable(shop.list.layout->object(), id.As<std::string>(), "panel_parchment",
                   ui::Centered({0, 0}, {kCounterRowWidth, shop.list.row_height}));
  auto& slot = row.object().Add<ShopItemSlot>();
  slot.shopItemManager = &shop;
  slot.type = type;
  DressRow(row, slot, "icon_coin");
  AddSkillNames(row.object(), slot.skills);
  if (slot.IsAccessory()) {
    const auto& accessory = context.stock.Take<ItemAccessory>(id);
    slot.item_in_slot = &accessory;
    // The slot's own text has one bonus to a line. The row has space for a single line, so there
    // they stand side by side, in the same place as the skill names, which start empty.
    slot.detail = DescribeBonuses(accessory, "\n");
    AddLabel(row.object(), "bonuses", DescribeBonuses(accessory, "  "), kSmallText, kFaintInk,
             kRowSmallPrint, ui::kMiddleLeft);
  } else {
    StockWeapon(context, slot, id);
  }
  row.Track(ButtonName::shop_item_select, ScreenName::npc_shop_item)
      .OnClick(&slot, &ShopItemSlot::ShopSlotPress);
}

void AddDepartmentTab(Object& body, ShopItemManager& shop, const Department& department) {
  // The number of tabs so far gives the new one its number and its place: the centres go down from
  // -58 through -170 and -282 to -394, which leaves 4 between tabs 108 high.
  const auto index = static_cast<int>(shop.shop_tab_list.size());
  const Vec2 centre{110, -58 - 112 * static_cast<float>(index)};
  const Tab tab =
      AddTab(body, department.key, Words(std::string("shops.") + department.key), department.icon,
             ui::At(ui::kTopLeft, centre, {220, 108}), {14, shop.end_plus_num});
  ShopTab& behaviour = *shop.shop_tab_list.emplace_back(&tab.Become<ShopTab>(index));
  behaviour.shopItemManager = &shop;
  behaviour.text = tab.button.label;
  tab.button.Track(ButtonName::shop_tab_select, ScreenName::npc_shop_item)
      .OnClick(&behaviour, &ShopTab::TabPress);
}

}  // namespace

ShopItemManager& AddItemShop(ShopContext& context, const DataNode& data) {
  const Window window =
      AddWindow(*context.hud.screens, "item_shop", Words("shops.item_seller"), {1552, 760});
  auto& shop = window.object->Add<ShopItemManager>();
  shop.playerItemBag = &context.bag;
  shop.blackImg = context.hud.backdrop;
  shop.newItemConfirmUI = &context.new_item_popup;
  window.close.OnClick(&shop, &ShopItemManager::TurnOff);

  // Hand combat has a slot but no row, price or picture. The slot sits on an inactive child of the
  // window, outside the list, and the shop reaches it through hand_combat_item.
  Object& starter = window.object->AddChild("hand_combat");
  starter.SetActive(false);
  shop.hand_combat_item = &starter.Add<ShopItemSlot>();
  StockWeapon(context, *shop.hand_combat_item, data["hand_combat"]);

  AddShopList(*window.body, ui::Docked(ui::kMiddleLeft, {244, 0}, kCounterListSize), shop.list, 1,
              kCounterRowWidth);
  for (const Department& department : kDepartments) {
    AddDepartmentTab(*window.body, shop, department);
    for (const DataNode& id : data[department.key].Items())
      AddSlot(context, shop, department.type, id);
  }

  const CounterPanel panel = AddCounterPanel(*window.body, "item_seller", 210);
  shop.shopInformation = &panel.object->Add<ShopInformation>();
  shop.shopInformation->heading = panel.heading;
  shop.shopInformation->buyButtonText = panel.price_fitter;
  shop.shopInformation->item_detail = &AddLabel(*panel.object, "detail", "", kLargeText, kGood,
                                                ui::At(ui::kBottom, {0, 232}, {440, 170}));
  AddSkillRows(*panel.object, shop.shopInformation->skills);
  panel.buy.OnClick(&shop, &ShopItemManager::BuySelectedItem);
  return shop;
}

}  // namespace isles
