/*
 * Prepares a saved game with chosen belongings and drives the bag screen by touch. StartOwning
 * writes the records and starts the game on them, the touch helpers scroll to a control and tap
 * it, and the others read back the bag's record, the tiles shown and the active pieces of a
 * figure.
 */
#include "play/bag_test.hpp"

#include "engine/ui/scroll_view.hpp"
#include "game/inventory/cells.hpp"
#include "game/save/player_data_manager.hpp"

namespace isles {

void BagTest::StartOwning(int gold, const std::vector<std::string>& items,
                          const std::vector<std::string>& cosmetics) {
  StartGame();
  auto player = PlayerDataManager::ReadData<PlayerData>();
  player.gold = gold;
  InventoryData inventory{.IShopItem_unique_id = items, .IGemShopItem_unique_id = cosmetics};
  inventory.IShopItem_is_equipped.resize(items.size());
  // Only the first item starts equipped; items must not be empty, as front() needs an element.
  inventory.IShopItem_is_equipped.front() = true;
  inventory.IGemShopItem_is_equipped.resize(cosmetics.size());
  PlayerDataManager::SaveData(player, inventory, {}, {true, true});
  // Started a second time so that the game loads the records just written.
  StartGame();
}

InventoryData BagTest::Contents() {
  InventoryData record;
  bag().WriteTo(record);
  return record;
}

std::vector<std::string> BagTest::ShownIds() {
  std::vector<std::string> ids;
  for (const Object* cell : bag().item_inventory->parent_hold_all_slots->object().children()) {
    const auto* tile = cell->FindInChildren<ItemUIElement>();
    if (tile != nullptr && tile->normal_bg->active() && tile->type != ItemType::Empty) {
      ids.push_back(tile->Item_SO->unique_item_id);
    }
  }
  return ids;
}

std::vector<std::string> BagTest::PiecesOf(const Object& figure) {
  std::vector<std::string> pieces;
  for (const Object* child : figure.children()) {
    // An inactive child hides its whole branch, so pieces below it are not counted.
    if (!child->active_self()) continue;
    for (const char* kind : {"body_", "hair_", "hat_", "item_hat_", "item_coat_"}) {
      if (child->name.starts_with(kind)) pieces.push_back(child->name);
    }
    std::ranges::move(PiecesOf(*child), std::back_inserter(pieces));
  }
  std::ranges::sort(pieces);
  return pieces;
}

void BagTest::Touch(const Object& control) {
  const auto& rect = control.Get<ui::RectTransform>();
  if (auto* scroll = control.FindInParents<ui::ScrollView>()) {
    const auto& view = scroll->object().Get<ui::RectTransform>();
    // Local y grows upward, so the sign is turned: a control 300 below the pivot, with an offset
    // of 100 and the view's centre at 0, asks for 400, which is then limited to reach.
    const float below_middle = -view.ScreenToLocal(rect.ScreenRect().center()).y;
    const float reach = std::max(scroll->content->height() - view.height(), 0.0F);
    scroll->SetOffset(
        std::clamp(scroll->offset() + below_middle + view.rect().center().y, 0.0F, reach));
  }
  // The rectangle is read again, because scrolling has moved the control.
  fingers().TapAt(rect.ScreenRect().center());
  game().Step();
}

void BagTest::TouchTile(std::string_view id) {
  for (const ItemUIElement* tile : bag().item_inventory->item_dictionary) {
    if (tile->Item_SO->unique_item_id == id) return Touch(tile->object());
  }
  // Marks the test as failed but returns normally, so the caller goes on.
  ADD_FAILURE() << "No tile of " << id;
}

void BagTest::Equip(std::string_view id) {
  TouchTile(id);
  Press("inventory_detail_equip", "装备");
}

}  // namespace isles
