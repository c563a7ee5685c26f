/*
 * Drives the bag, the wardrobe and the fruit prompt through presses and touches, then checks the
 * game state, the tiles and the saved inventory. StartOwning takes gold, items and cosmetics; the
 * first item listed starts out equipped, and several expectations rest on that. Equip works on a
 * tile, so the screen has to be opened with character or cosmetic first. Restart shows whether a
 * change reached the save or lived in the running game alone.
 */
#include "content/items/item_catalogue.hpp"
#include "engine/storage/storage.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/combat/weapons/weapon_object_part.hpp"
#include "game/inventory/equip_slots.hpp"
#include "game/inventory/item_ui_interact_button.hpp"
#include "game/inventory/sort_tab.hpp"
#include "game/inventory/wardrobe.hpp"
#include "game/player/player_character.hpp"
#include "game/save/player_data_manager.hpp"
#include "play/bag_test.hpp"

namespace isles {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kFists = "fighting_0001";
constexpr const char* kCutlass = "sword_0001";
constexpr const char* kKatanas = "sword_0002";
constexpr const char* kRocket = "fruit_0001";
constexpr const char* kSpin = "fruit_0002";

class InventoryScreen : public BagTest {
 protected:
  float ScrollHeight() { return bag().item_inventory->sortTab->scroll->content->height(); }
  // Equip on a fruit only raises the question. The fruit leaves the bag and takes its slot once
  // yes is pressed.
  void Eat(std::string_view id) {
    Equip(id);
    Press("fruit_confirm_yes");
  }
};

TEST_F(InventoryScreen, ANewPlayerStartsWithFistsDrawnAndLaterStartsLeaveThemSheathed) {
  StartGame();
  EXPECT_EQ(State().player.weapon, kFists);
  // The flag is already cleared in the save while the first session runs, so the next start counts
  // as a later one and draws nothing.
  EXPECT_FALSE(PlayerDataManager::ReadData<InventoryData>().is_first_join);
  Restart();
  EXPECT_EQ(State().player.weapon, std::nullopt);

  Press("character");
  EXPECT_THAT(ShownIds(), ElementsAre(kFists));
  Press("inventory_main_slot", "等级1");
  EXPECT_TRUE(Shows("熟练等级：1"));
  EXPECT_TRUE(Shows("(需要 Lv."));
  EXPECT_TRUE(CanPress("inventory_detail_equip", "卸下"));
  Press("close");
  Press("character");
  // Closing took the panel away, but not the selection that the button is bound to.
  EXPECT_FALSE(Shows("熟练等级：1"));
  EXPECT_TRUE(CanPress("inventory_detail_equip", "卸下"));
}

TEST_F(InventoryScreen, TabsFilterSortAndSizeTheBag) {
  StartOwning(0, {kFists, kCutlass, "bandanna", kSpin, kKatanas, kCutlass},
              {"hat_twoface", "hat_booshi"});
  Press("character");
  // The sort decides the order, not the list above; equal cutlasses take a tile apiece, and the
  // cosmetics stay out of the opening tab. The height checked next comes to 927.48 - 157.08 =
  // 770.40.
  EXPECT_THAT(ShownIds(), ElementsAre(kSpin, kKatanas, kCutlass, kCutlass, "bandanna", kFists));
  // Thirteen tiles and a spare row, less the row of cosmetics.
  EXPECT_NEAR(ScrollHeight(), (6 * 137.08F + 45 + 60) - (137.08F + 20), 0.01F);

  Press("inventory_tab_select", "武器");
  EXPECT_THAT(ShownIds(), ElementsAre(kKatanas, kCutlass, kCutlass));
  // The content is sized again when the tab changes: three weapons need 179 where the opening tab
  // needed 770.40.
  EXPECT_FLOAT_EQ(ScrollHeight(), 134 + 45);
  Press("inventory_tab_select", "外观");
  EXPECT_THAT(ShownIds(), ElementsAre("hat_booshi", "hat_twoface"));
  Press("close");

  Press("cosmetic");
  Press("inventory_tab_select", "外套");
  EXPECT_THAT(ShownIds(), IsEmpty());
  EXPECT_FLOAT_EQ(ScrollHeight(), 33);
}

TEST_F(InventoryScreen, ABlankTileTakesTheSelectionAndClearsTheWeaponPreview) {
  StartOwning(0, {kFists, kCutlass});
  // Enough mastery for the cutlass to lend the sword stat a point.
  auto player = PlayerDataManager::ReadData<PlayerData>();
  player.weaponsMastery_level.at(1) = 4;
  // StartOwning has already started a game, so the edited player goes into the save and a second
  // start reads it.
  PlayerDataManager::SaveData(player, Contents(), {}, {true, true});
  StartGame();
  Press("character");
  EXPECT_FALSE(Shows("(+"));
  TouchTile(kCutlass);
  EXPECT_TRUE(Shows("(+"));

  const auto& tiles = bag().item_inventory->item_dictionary;
  // Blanks sit in the same list as the items and are told apart by type. The assertion that
  // follows keeps an end iterator from being dereferenced.
  const auto blank = std::ranges::find(tiles, ItemType::Empty, &ItemUIElement::type);
  ASSERT_NE(blank, tiles.end());
  Touch((*blank)->object());
  EXPECT_TRUE((*blank)->selected->active());
  EXPECT_FALSE(Shows("(+"));
}

TEST_F(InventoryScreen, AWeaponReplacesTheOneInItsSlotAndOnTheHotbar) {
  StartOwning(0, {kCutlass, kKatanas});
  Press("weapon_2");
  // Kept from before the swap, to ask the old weapon's model afterwards whether it still shows.
  const WeaponObjectPart* cutlass = The<PlayerCharacter>().Entity_weaponHolding;
  Press("character");
  Equip(kKatanas);
  // The flags follow the sorted bag, katanas first, so the true one is theirs and the cutlass has
  // given up the slot.
  EXPECT_THAT(Contents().IShopItem_is_equipped, ElementsAre(true, false));
  EXPECT_FALSE(cutlass->weaponModel->active());
  Press("close");
  Press("weapon_2");
  EXPECT_EQ(State().player.weapon, kKatanas);

  Press("character");
  Press("inventory_equip_slot", "LV.1");
  Press("inventory_detail_equip", "卸下");
  Press("inventory_detail_equip", "装备");  // The slot is empty now.
  EXPECT_THAT(Contents().IShopItem_is_equipped, ElementsAre(false, false));
  EXPECT_EQ(State().player.weapon, std::nullopt);
}

TEST_F(InventoryScreen, AFruitIsEatenOnlyWhenConfirmedAndLeavesNoGapInOtherTabs) {
  StartOwning(0, {kFists, kRocket});
  Press("character");
  Press("inventory_tab_select", "果实");
  Equip(kRocket);
  EXPECT_TRUE(Shows("你想装备火箭果实?"));
  EXPECT_EQ(Events("popup_show").back()["name"].As<std::string>(), "fruit_confirm");
  Press("fruit_confirm_no");
  EXPECT_EQ(Contents().Fruit_slot_unique_id, "");
  // Only the panel went: the button still offers the fruit, and asks again.
  EXPECT_FALSE(Shows("火箭果实"));
  Press("inventory_detail_equip", "装备");
  EXPECT_TRUE(Shows("你想装备火箭果实?"));
  Press("fruit_confirm_yes");
  // Nothing is left to press for the tile that the fruit has left.
  EXPECT_FALSE(CanPress("inventory_detail_equip"));
  // The fists are the one item left, so the other six of the seven tiles are blanks.
  EXPECT_EQ(bag().item_inventory->item_dictionary.size(), 7U);
  Press("inventory_tab_select", "格斗");
  EXPECT_THAT(ShownIds(), ElementsAre(kFists));

  Restart();
  // An eaten fruit is no longer listed among the items; Fruit_slot_unique_id keeps it, and the
  // third hotbar slot can still draw it.
  EXPECT_THAT(Contents().IShopItem_unique_id, ElementsAre(kFists));
  Press("weapon_3");
  EXPECT_EQ(State().player.weapon, kRocket);
}

TEST_F(InventoryScreen, EatingAFruitWhileSwimmingMakesTheSeaHurtAtOnce) {
  StartOwning(0, {kFists, kSpin});
  game().PlacePlayer({0.0F, 0.0F, -90.0F});
  // Three seconds in the water without a fruit cost no health, which gives the loss after eating
  // something to be measured against.
  game().StepSeconds(3.0F);
  ASSERT_TRUE(State().player.in_water);
  EXPECT_EQ(State().player.hp, 100);
  Press("character");
  // Looked up before the meal, while the tile still holds the fruit. The spin fruit sorts to the
  // front, so the search ends before it comes to a blank.
  const ItemUIElement* fruit = *std::ranges::find_if(
      bag().item_inventory->item_dictionary,
      [](const ItemUIElement* tile) { return tile->Item_SO->unique_item_id == kSpin; });
  Eat(kSpin);
  game().StepSeconds(3.0F);
  EXPECT_LT(State().player.hp, 100);
  // The blank tile left in its place is still the selected one.
  EXPECT_TRUE(fruit->selected->active());
}

TEST_F(InventoryScreen, TheCellOfAnEatenFruitKeepsNothingOfIt) {
  StartOwning(0, {kFists, kSpin, kRocket, kCutlass, kCutlass, kCutlass, kCutlass, kCutlass});
  Press("character");
  const ItemUIElement* eaten = bag().item_inventory->item_dictionary.front();
  Eat(kSpin);
  const ItemUIElement& bought =
      bag().AddItem(world().Get<ItemCatalogue>().Get("bandanna"), ItemType::Accesory);
  // Equal addresses show that the bandanna got the very cell of the eaten fruit; otherwise the
  // next two checks would say nothing about leftovers.
  ASSERT_EQ(&bought, eaten);
  EXPECT_FALSE(bought.isEquipped);
  EXPECT_EQ(bought.weaponObjectPart, nullptr);

  game().Step();
  Equip("bandanna");
  Eat(kRocket);
  EXPECT_TRUE(bought.isEquipped);
  EXPECT_EQ(Contents().Fruit_slot_unique_id, kRocket);
  // The cell went to the spares with the eaten tile in it: no button is left to unequip it by.
  EXPECT_FALSE(CanPress("inventory_detail_equip"));
}

TEST_F(InventoryScreen, AccessoriesCountAtOnceAndAfterARestart) {
  StartOwning(0, {kFists, "bandanna", "black_cape"});
  // A restart leaves nothing in hand, so the fists are drawn before Entity_weaponHolding is read.
  const auto damage_of_fists = [this] {
    Press("weapon_1");
    return The<PlayerCharacter>().Entity_weaponHolding->weaponCurrentDamage;
  };
  const int bare_damage = damage_of_fists();
  Press("character");
  Equip("bandanna");
  Equip("black_cape");
  // The cape's 15 % is of the 100 that the player has without the bandanna.
  EXPECT_EQ(State().player.max_hp, 100 + 25 + 15);
  EXPECT_EQ(Events("accessories_equipped").at(0)["accessories"].As<std::string>(), "bandanna");

  Restart();
  EXPECT_EQ(State().player.max_hp, 140);
  EXPECT_EQ(State().player.max_mana, 100 + 4 * 5);
  EXPECT_EQ(damage_of_fists(), bare_damage + 2);
  // The wait gives health time to rise toward 140. Without the bandanna's 25 the maximum is 115,
  // and health must come down to it.
  game().StepSeconds(15.0F);
  Press("character");
  TouchTile("bandanna");
  Press("inventory_detail_equip", "卸下");
  EXPECT_EQ(State().player.hp, 115);
}

TEST_F(InventoryScreen, TheWardrobeDressesPlayerAndFigureAndAHatCoversTheBandanna) {
  StartOwning(0, {"bandanna"}, {"hat_brimlow", "hair_quessa", "body_malrik", "body_solmar"});
  // Each call also compares the figure with the player, so a piece that reached one and not the
  // other fails here whatever the caller expects.
  const auto look = [this] {
    std::vector<std::string> pieces = PiecesOf(The<PlayerCharacter>().object());
    EXPECT_EQ(PiecesOf(The<BasePlayerTPose>().object()), pieces);
    return pieces;
  };
  EXPECT_THAT(look(), ElementsAre("body_default", "hair_default", "item_hat_bandanna"));
  Press("cosmetic");
  // Two bodies are equipped in turn, and body_solmar takes the slot from body_malrik. The replaced
  // choice is reported too, hence four events.
  for (const char* id : {"body_malrik", "hat_brimlow", "hair_quessa", "body_solmar"}) Equip(id);
  EXPECT_EQ(Events("skin_choice").size(), 4U);

  Restart();
  // The bandanna is not among the pieces while the hat is on. Taking the hat off below brings it
  // back without equipping it again.
  EXPECT_THAT(look(), ElementsAre("body_solmar", "hair_quessa", "hat_brimlow"));
  Press("cosmetic");
  Touch(bag().cosmetic_inventory->cosmetic_array.front()->object());
  Press("inventory_detail_equip", "卸下");
  EXPECT_THAT(look(), ElementsAre("body_solmar", "hair_quessa", "item_hat_bandanna"));
}

TEST_F(InventoryScreen, TheFigureTurnsAtOneRateWhateverTheDragAndFacesFrontAtEachOpening) {
  StartGame();
  const Transform& figure = The<PaperDoll>().player_model->transform();
  // Measured once, before the first opening. Had the first turn of -15 stayed, the opposite drag
  // would end near 0 instead of 15.
  const float front = figure.yaw();
  for (const float pixels : {20.0F, -40.0F}) {
    Press("cosmetic");
    const Vec2 middle = fingers().Find("paper_doll")->point;
    fingers().Down(0, middle);
    game().Step();
    // The finger goes to 20, 40 and 60 pixels on the first pass, and to -40, -80 and -120 on the
    // second. Both turn the figure by 15 degrees, so the direction counts and the speed does not.
    for (const float frame : {1.0F, 2.0F, 3.0F}) {
      fingers().Move(0, middle + Vec2(pixels * frame, 0.0F));
      game().Step(2);
    }
    fingers().Up(0, middle);
    game().Step();
    EXPECT_NEAR(DeltaAngle(front, figure.yaw()), pixels > 0 ? -15.0F : 15.0F, 0.1F);
    Press("close");
  }
}

TEST_F(InventoryScreen, UnknownSavedItemsAreSkippedAndTheSaveIsKeptAside) {
  // Three entries are dropped: two unknown ids, and hat_brimlow, a cosmetic that stands among the
  // items.
  StartOwning(0, {kCutlass, "sword_9999", "hat_brimlow"}, {"hat_lost", "hat_booshi"});
  EXPECT_THAT(Contents().IShopItem_unique_id, ElementsAre(kCutlass));
  EXPECT_THAT(Contents().IShopItem_is_equipped, ElementsAre(true));
  EXPECT_THAT(Contents().IGemShopItem_unique_id, ElementsAre("hat_booshi"));
  EXPECT_THAT(log.warnings, testing::Contains(HasSubstr("sword_9999")));

  Restart();
  EXPECT_THAT(world().Get<Storage>().prefs().GetString("InventoryData.damaged-1"),
              HasSubstr("sword_9999"));
}

TEST_F(InventoryScreen, APlainItemIsUsedAndNeverEquipped) {
  struct Potion : UseableItem {
    void UseItem() const override { ++uses; }
    mutable int uses = 0;
  } potion;
  potion.item_rarity = Rarity::Rare;
  StartGame();
  // The tile refers to this very potion, as the count of uses shows, so QuitGame has to end the
  // game before the local object goes out of scope.
  ItemUIElement& tile = bag().AddItem(potion, ItemType::Common);
  Press("character");
  Touch(tile.object());
  Press("inventory_detail_equip", "Use");
  EXPECT_EQ(potion.uses, 1);

  // The button offers Use for such an item, so the equip path is reached by a direct call. That
  // logs the first error, and the unequip press logs the second.
  tile.item_interact_button->EquipClick(tile, bag(), false);
  Press("inventory_detail_equip", "卸下");
  EXPECT_THAT(std::exchange(log.errors, {}), ElementsAre("Equip is not accessory or weapon",
                                                         "Unequip is not accessory or weapon"));
  bag().RemoveItemOutTable(tile);
  EXPECT_THAT(ShownIds(), ElementsAre(kFists));
  QuitGame();
}

TEST_F(InventoryScreen, AnItemWithoutASlotIsNotEquipped) {
  ItemCosmetic piece;
  // The wardrobe has no slot for a piece of this type, so the click must leave the tile, the look
  // and the events as they were.
  piece.slot_type = ItemCosmeticType::ItemHat;
  piece.player_item_hat = PlayerItemHat::Bandanna;
  StartGame();
  ItemUIElement& tile = bag().AddItem(piece, ItemType::Cosmetic);
  tile.item_interact_button->EquipClick(tile, bag(), false);

  EXPECT_FALSE(tile.isEquipped);
  EXPECT_THAT(PiecesOf(The<PlayerCharacter>().object()),
              ElementsAre("body_default", "hair_default"));
  EXPECT_THAT(Events("skin_choice"), IsEmpty());
  QuitGame();
}

}  // namespace
}  // namespace isles
