/*
 * Builds the inventory's tiles: the scrolling bag grid and the equip slots, both through one
 * shared tile builder. AddBagGrid hands the bag manager its grid, its recycle pool and a factory
 * for blank tiles, then uses that factory itself for the first ones. AddEquipSlot takes the same
 * tile and adds an item type, a matching screen and a faint hint icon. The bag's
 * playerInventoryScreen must be set before AddBagGrid runs, and the screen's item_btn and
 * item_information before a tile is made, because they are read at that moment.
 */
#include "content/inventory/inventory_parts.hpp"
#include "game/inventory/cells.hpp"
#include "game/inventory/player_inventory_screen.hpp"
#include "game/inventory/player_item_bag_manager.hpp"

namespace isles::inventory_parts {
namespace {

using namespace widgets;  // NOLINT(google-build-using-namespace)

// The grid's layout, the cells and the blank tiles all take this size, so they stay aligned when
// it changes. With the gap, one step from cell to cell is 137.08 + 12 = 149.08.
constexpr float kCellSize = 137.08F;
constexpr float kCellGap = 12.0F;
constexpr float kTopSpacing = 25.0F;
// With the first weapon and the spare cells, they make four rows.
constexpr int kBlankTiles = 5;

// HideLevelMastery comes after the strip and the label are stored in the detail, so that the call
// finds both in place.
ItemUIDetail& AddDetail(Object& face, ItemUIElement& tile) {
  auto& detail = face.Add<ItemUIDetail>();
  detail.item_ui_element = &tile;
  ui::Image& strip = AddPicture(
      face, "shade", {ui::kBottomLeft, ui::kBottomRight, ui::kBottom, {0, 9}, {-18, 34}});
  strip.border_scale = 0.5F;
  detail.mastery_dark_bg = &strip.object();
  detail.item_level_mastery = &AddLabel(strip.object(), "mastery", "", kSmallText, kLight);
  detail.equipped =
      &AddPicture(face, "icon_check", ui::At(ui::kTopRight, {-20, -20}, Vec2(52))).object();
  detail.equipped->SetActive(false);
  detail.HideLevelMastery();
  return detail;
}

// The outer object holds the ItemUIElement, while the button and the pictures sit on its "face"
// child. `on` is the screen that a press is tracked under.
ItemUIElement& AddTile(Object& parent, const ui::Placement& place, ButtonName name, ScreenName on,
                       PlayerInventoryScreen& screen) {
  Object& object = AddGroup(parent, "tile", place);
  auto& tile = object.Add<ItemUIElement>();
  tile.playerInventoryScreen = &screen;
  tile.item_interact_button = screen.item_btn;
  tile.informationItem = screen.item_information;

  const Button face = AddPressable(object, "face", "frame_common", ui::Stretched());
  face.Track(name, on, PopupName::inventory_item_datail, ScreenName::inventory_detail)
      .OnClick(&tile, &ItemUIElement::SelectThisItem);
  tile.selectButton = face.control;
  tile.normal_bg = &face.object();
  tile.Background = face.face;
  tile.item_image = &AddPicture(face.object(), "icon_bag", ui::Stretched(13));
  tile.item_image->object().SetActive(false);
  // The negative inset lets the frame reach past the face: on a face 137.08 wide it spans 155.08,
  // while the item picture, inset by 13, spans 111.08.
  tile.selected = &AddPicture(face.object(), "selection", ui::Stretched(-9)).object();
  tile.selected->SetActive(false);
  tile.item_detail = &AddDetail(face.object(), tile);
  return tile;
}

Object& AddCell(Object& grid) {
  Object& cell = AddGroup(grid, "cell", ui::Centered({0, 0}, Vec2(kCellSize)));
  cell.Add<ui::Image>(ui::GetSprite("shade")).color = Rgb(0xFFFFFF, 0.22F);
  return cell;
}

ItemUIElement& AddBlankTile(Object& grid, PlayerInventoryScreen& screen) {
  ItemUIElement& tile = AddTile(AddCell(grid), ui::Centered({0, 0}, Vec2(kCellSize)),
                                ButtonName::inventory_main_slot, ScreenName::inventory, screen);
  tile.EmptySlot();
  return tile;
}

}  // namespace

ui::ScrollView& AddBagGrid(Object& parent, const ui::Placement& place, PlayerItemBagManager& bag) {
  const ScrollGrid scroll = AddScrollGrid(parent, "bag", place, UIItemSlots::kColumns,
                                          Vec2(kCellSize), Vec2(kCellGap), kTopSpacing);
  Object& grid = scroll.grid->object();
  bag.item_inventory = &grid.Add<UIItemSlots>();
  bag.item_inventory->contentGridLayoutGroup = scroll.grid;
  bag.item_inventory->parent_hold_all_slots = &grid.Add<ParentHoldSlot>();
  // The pool hangs beside the scroll view and not in the grid, so that what it holds takes no
  // place in the layout.
  bag.recyclePool = &parent.AddChild("recycled").Add<ItemRecyclePool>();
  // The factory captures the screen and not the bag, so the screen must outlive every later call,
  // and a new playerInventoryScreen would not reach it.
  bag.itemPref = [&screen = *bag.playerInventoryScreen](Object& holder) -> ItemUIElement& {
    return AddBlankTile(holder, screen);
  };

  for (int i = 0; i < kBlankTiles; ++i) bag.itemPref(grid);
  for (int i = 0; i < UIItemSlots::kSpareCells; ++i) AddCell(grid);
  return *scroll.view;
}

ItemUIElement& AddEquipSlot(Object& parent, const ui::Placement& place, std::string_view icon,
                            ItemType type, PlayerInventoryScreen& screen) {
  const ScreenName on =
      type == ItemType::Cosmetic ? ScreenName::cosmetic_inventory : ScreenName::inventory;
  ItemUIElement& slot = AddTile(parent, place, ButtonName::inventory_equip_slot, on, screen);
  slot.type = type;
  // Any type other than a weapon or an accessory ends up with the cosmetic screen.
  slot.screen = type == ItemType::Weapon     ? UIScreen::WeaponInventory
                : type == ItemType::Accesory ? UIScreen::AccessoryInventory
                                             : UIScreen::CosmeticInventory;
  // The inset is a fifth of the slot's width: a slot of 100 leaves 20 on each side and an icon 60
  // wide. `place` must therefore carry a real width.
  ui::Image& hint = AddPicture(*slot.normal_bg, icon, ui::Stretched(place.size.x * 0.2F));
  hint.color = Rgb(0x000000, 0.3F);
  slot.bg_icon = &hint.object();
  return slot;
}

}  // namespace isles::inventory_parts
