/*
 * Tests that belongings and gold survive buying, wearing, eating and restarting. The first test
 * follows one fixed path and compares the saved inventory before and after a restart. RandomLoot
 * keeps its own account in gold_, owned_ and worn_, changes it along with every purchase and use,
 * and lets Check compare it with the tiles, the slots, the gold and the hotbar. Begin has to run
 * first, because it sets both sides to the same start.
 */
#include <map>

#include "content/items/item_catalogue.hpp"
#include "game/combat/weapons/weapon_object_part.hpp"
#include "game/combat/weapons/weapon_slot_ui.hpp"
#include "game/inventory/equip_slots.hpp"
#include "game/inventory/player_inventory_screen.hpp"
#include "game/inventory/sort_tab.hpp"
#include "game/inventory/wardrobe.hpp"
#include "game/player/player_character.hpp"
#include "game/player/player_exp_manager.hpp"
#include "game/player/player_gold_manager.hpp"
#include "game/shops/item_shop.hpp"
#include "play/bag_test.hpp"

namespace isles {
namespace {

using testing::ElementsAre;

using Loot = BagTest;

TEST_F(Loot, WhatIsBoughtWornAndSpentIsThereAfterARestart) {
  StartWith(9000, kAds);
  Approach("chest");
  Press("chest_yes");
  WatchAd();
  while (State().player.level < 5) The<PlayerExpManager>().AddExpToPlayer(40);
  Press("star_5");
  Press("submit");
  Press("close");

  const auto buy = [this](std::string_view tab, std::string_view item) {
    Press("shop_tab_select", tab);
    Press("shop_item_select", item);
    Press("buy");
    Press("confirm");
  };
  Visit("item_seller");
  buy("刀剑", "水手弯刀");
  buy("果实", "火箭果实");
  Press("close");

  Press("character");
  Equip("sword_0001");
  Equip("fruit_0001");
  Press("fruit_confirm_yes");
  Press("stat_plus");
  Press("close");

  Press("shop");
  Press("cosmetic_open_detail", "5.000");
  Press("buy");
  Press("confirm");
  while (CanPress("close")) Press("close");
  Press("cosmetic");
  Equip("body_quessa");
  Press("close");

  const InventoryData contents = Contents();
  Restart();
  EXPECT_EQ(Contents(), contents);
  // The fruit is absent because it was eaten; it is in its own slot, and weapon_3 draws it below.
  EXPECT_THAT(contents.IShopItem_unique_id, ElementsAre("sword_0001", "fighting_0001"));
  EXPECT_THAT(PiecesOf(The<PlayerCharacter>().object()),
              ElementsAre("body_quessa", "hair_default"));
  // The chest adds 1000 and the three purchases take 8100, which leaves 1900. Four levels at 3
  // points, less the one spent, leave 11.
  EXPECT_EQ(State().player.gold, 9000 + 1000 - 600 - 2500 - 5000);
  EXPECT_EQ(State().player.stat_points, 4 * 3 - 1);
  EXPECT_TRUE(PlayerDataManager::ReadData<PlayerData>().is_rated);
  EXPECT_EQ(State().player.max_mana, 105);
  for (const auto& [slot, weapon] :
       {std::pair{"weapon_2", "sword_0001"}, std::pair{"weapon_3", "fruit_0001"}}) {
    Press(slot);
    EXPECT_EQ(State().player.weapon, weapon);
  }
}

// Plays at random, and keeps its own account of what the player should have.
class RandomLoot : public BagTest {
 protected:
  struct Goods {
    const char* id;
    int shop_tab;
  };
  static constexpr Goods kGoods[] = {{"sword_0001", 0}, {"sword_0002", 0}, {"fruit_0001", 1},
                                     {"fruit_0002", 1}, {"bandanna", 2},   {"black_cape", 3}};

  void Begin(int start_gold, const std::vector<std::string>& cosmetics) {
    StartOwning(gold_ = start_gold, {"fighting_0001"}, cosmetics);
    // The fists start out worn, while the cosmetics are owned but not worn.
    owned_["fighting_0001"] = 1;
    worn_[kHandSlot] = "fighting_0001";
    for (const std::string& id : cosmetics) ++owned_[id];
  }

  void Shop() {
    Visit("item_seller");
    const ShopItemManager& shop = *bag().playerInventoryScreen->shopManager;
    for (int left = dice.Range(1, 7); left > 0; --left, ++steps) {
      const Goods& goods = Pick(kGoods);
      Touch(shop.shop_tab_list.at(static_cast<std::size_t>(goods.shop_tab))->object());
      Touch(shop.all_shop_items.at(goods.id)->object());
      ASSERT_TRUE(fingers().Tap("buy"));
      const int price = world().Get<ItemCatalogue>().Get(goods.id).price;
      const bool affordable = gold_ >= price;
      // Confirm can be tapped exactly when the gold suffices. The account changes on the same
      // condition, so a refused purchase must leave both sides alone.
      ASSERT_EQ(fingers().Tap("confirm"), affordable);
      if (affordable) gold_ -= price, ++owned_[goods.id];
      Check();
    }
    Press("close");
  }

  void Rummage(bool in_wardrobe) {
    Press(in_wardrobe ? "cosmetic" : "character");
    const SortTab& tabs = in_wardrobe
                              ? *bag().playerInventoryScreen->cosmeticButton->sortTabCosmetic_btn
                              : *bag().item_inventory->sortTab;
    for (int left = dice.Range(5, 30); left > 0 && !HasFailure(); --left, ++steps) {
      // The upper end of Range is excluded. Rolls 0 to 2 change the tab, 3 and 4 use a slot, and 5
      // to 9 use a tile of the bag.
      const int roll = dice.Range(0, 10);
      if (roll < 3) {
        Touch(Pick(tabs.tab_list)->object());
      } else if (const Tiles tiles = Filled(roll < 5 ? Slots() : Everything()); !tiles.empty()) {
        Use(*Pick(tiles));
      }
      Check();
      CheckShown();
    }
    Press("close");
  }

  void Check() {
    std::map<std::string, int> counted;
    std::vector<std::string> equipped(kSlotCount);
    for (const ItemUIElement* tile : Everything()) {
      if (tile->type == ItemType::Empty) continue;
      ++counted[IdOf(tile)];
      // Compares the tile itself and not its id, so of two equal swords just the one in the slot
      // may be marked as equipped.
      ASSERT_EQ(tile->isEquipped, bag().SlotFor(*tile)->item_in_inventory == tile) << IdOf(tile);
    }
    // Eating the last fruit of a kind leaves a count of 0 here, while counted has no entry for it,
    // and the maps would differ.
    std::erase_if(owned_, [](const auto& entry) { return entry.second == 0; });
    ASSERT_EQ(counted, owned_);
    std::ranges::transform(Slots(), equipped.begin(), IdOf);
    ASSERT_EQ(equipped, worn_);
    ASSERT_EQ(bag().playerGoldManager->PlayerCurrentGold(), gold_);

    const WeaponSlotUIManager& hotbar = *bag().weaponSlotUIManager;
    ASSERT_EQ(
        (std::array{hotbar.slotFirst->weapon, hotbar.slotSecond->weapon, hotbar.slotThird->weapon}),
        (std::array{Slots()[0]->weaponObjectPart, Slots()[1]->weaponObjectPart,
                    Slots()[2]->weaponObjectPart}));
  }

  // The fixed seed gives the same dice on every run, so a failure can be repeated.
  Random dice{20260};
  int steps = 0;

 private:
  static constexpr std::size_t kSlotCount = 9;
  static constexpr std::size_t kHandSlot = 0;

  static std::string IdOf(const ItemUIElement* tile) {
    return tile->IsSlotEmpty() ? "" : tile->Item_SO->unique_item_id;
  }
  template <typename List>
  const std::ranges::range_value_t<List>& Pick(const List& list) {
    // The list must not be empty, since there would be no index to draw.
    return std::data(list)[dice.Range(0, static_cast<int>(std::size(list)))];
  }

  const Tiles& Everything() { return bag().item_inventory->item_dictionary; }
  // Weapons, then accessories, then cosmetics. worn_ uses the same order, and the hotbar check
  // relies on the weapons being the first three.
  Tiles Slots() {
    Tiles slots;
    const auto add = [&](const auto& holder) { std::ranges::copy(holder, back_inserter(slots)); };
    add(bag().weapon_inventory->weapon_array);
    add(bag().accessory_inventory->accessory_array);
    add(bag().cosmetic_inventory->cosmetic_array);
    return slots;
  }
  static Tiles Filled(Tiles tiles) {
    // A tile whose background is inactive is not on show and could not be touched.
    std::erase_if(tiles, [](const ItemUIElement* tile) {
      return tile->IsSlotEmpty() || tile->type == ItemType::Empty || !tile->normal_bg->active();
    });
    return tiles;
  }

  // Selects the tile and presses the action button, whatever it offers.
  void Use(const ItemUIElement& tile) {
    // Copied before the touches, because eating empties the tile.
    const std::string id = IdOf(&tile);
    const Tiles slots = Slots();
    std::string& worn = worn_.at(
        static_cast<std::size_t>(std::ranges::find(slots, bag().SlotFor(tile)) - slots.begin()));
    // Using a slot, or a bag tile that is equipped, takes the item off; any other tile puts its
    // item on.
    const bool takes_off = tile.isEquipped || tile.screen != UIScreen::ItemInventory;
    Touch(tile.object());
    Touch(world().Get<Inventory>().action_button.object());

    if (!takes_off && id.starts_with("fruit")) {
      const bool eats = dice.Range(0, 4) > 0;
      ASSERT_TRUE(fingers().Tap(eats ? "fruit_confirm_yes" : "fruit_confirm_no"));
      game().Step();
      // A refused fruit changes neither the bag nor the slot, so the account is left as it is.
      if (!eats) return;
      --owned_[id];
    }
    worn = takes_off ? "" : id;
  }

  // Everything that belongs on the tab can be seen, and nothing else.
  void CheckShown() {
    std::vector<std::string> expected;
    const BagTab tab = bag().current_tab();
    for (const ItemUIElement* tile : bag().item_inventory->TilesOf(tab)) {
      // The opening tab leaves cosmetics out of view although TilesOf returns them.
      const bool hidden = tab == BagTab::All && tile->type == ItemType::Cosmetic;
      if (tile->type != ItemType::Empty && !hidden) expected.push_back(IdOf(tile));
    }
    ASSERT_EQ(ShownIds(), expected);
  }

  int gold_ = 0;
  std::map<std::string, int> owned_;
  // A number cannot become a string, so the braces pick the constructor that makes nine empty
  // entries.
  std::vector<std::string> worn_{kSlotCount};
};

TEST_F(RandomLoot, NeverLosesDoublesOrMisequipsAnItemAndGoldAddsUp) {
  // The gold runs out before the end.
  Begin(450000, {"hat_booshi", "hair_solmar", "body_solmar"});
  // A failed ASSERT in a helper ends just that helper, so the loop has to ask for failures itself.
  while (steps < 2000 && !HasFailure()) {
    // Of 40 rolls, 1 restarts, 13 shop, 6 open the wardrobe and 20 open the bag.
    const int roll = dice.Range(0, 40);
    if (roll == 0) {
      Restart();
      Check();
    } else if (roll < 14) {
      Shop();
    } else {
      Rummage(/*in_wardrobe=*/roll < 20);
    }
  }
}

}  // namespace
}  // namespace isles
