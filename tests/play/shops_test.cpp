/*
 * Buys from the item seller, the boat sellers and the cosmetics shop through their buttons, and
 * checks gold, bag and what the shops show. Starting sums are often one short of a price, so that
 * both the refusal and the exact payment are tested. Prices are shown with a dot between
 * thousands, so "1.500" is 1500 gold, while a text such as "0/2" counts ads watched against ads
 * needed. The last two tests start the game from a changed copy of the assets to check the rules
 * for the shop data.
 */
#include <filesystem>

#include "engine/assets/assets.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/inventory/player_item_bag_manager.hpp"
#include "game/shops/gem_shop.hpp"
#include "play/spending_test.hpp"

namespace isles {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class ShopsTest : public SpendingTest {
 protected:
  // Has the bag write itself into the record that saves use, so the contents can be checked
  // without ending the game.
  InventoryData Bag() {
    InventoryData record;
    The<PlayerItemBagManager>().WriteTo(record);
    return record;
  }

  // The texts of the controls of that name, from the top left.
  std::vector<std::string> Listed(std::string_view name) {
    std::vector<std::string> texts;
    for (const app::Control& control : fingers().Controls()) {
      if (control.name == name) texts.push_back(control.text);
    }
    return texts;
  }

  GemShopItem& Bundle(std::string_view id) {
    return The<GemShopManager>().object().Descendant(id).Get<GemShopItem>();
  }
};

TEST_F(ShopsTest, TheSellerTakesTheExactPriceAndSellsAgain) {
  StartWith(599);
  Visit("item_seller");
  EXPECT_FALSE(CanPress("buy"));
  Press("shop_item_select", "600");
  Press("buy");
  EXPECT_EQ(Gold(), 599);
  EXPECT_FALSE(CanPress("confirm"));

  SetGold(1200);
  // 1200 pays for two at 600. The item is not selected again between them, so the selection has to
  // outlast a purchase.
  for (const int left : {600, 0}) {
    Press("buy");
    EXPECT_FALSE(CanPress("buy")) << "the popup covers the shop";
    Press("confirm");
    EXPECT_EQ(Gold(), left);
  }
  EXPECT_EQ(Last("currency_lose", "reason"), "buy_npc_shop_item");
  Press("close");
  EXPECT_TRUE(CanPress("move_stick"));

  Restart();
  // The fighting style was in the bag from the start. The same sword bought twice is held as two
  // entries.
  EXPECT_THAT(Bag().IShopItem_unique_id,
              UnorderedElementsAre("fighting_0001", "sword_0001", "sword_0001"));
}

TEST_F(ShopsTest, ItemTabsListTheirOwnGoodsAndStartOverAtEachVisit) {
  StartWith(0);
  Visit("item_seller");
  EXPECT_THAT(Listed("shop_item_select"), ElementsAre(HasSubstr("弯刀"), HasSubstr("双太刀")));
  Press("shop_item_select");
  EXPECT_TRUE(Shows("熟练等级"));

  Press("shop_tab_select", "披风");
  EXPECT_FALSE(CanPress("buy")) << "a change of tab clears the selection";
  EXPECT_THAT(Listed("shop_item_select"), ElementsAre(HasSubstr("4.000")));
  Press("shop_item_select");
  EXPECT_TRUE(CanPress("buy", "4.000"));
  EXPECT_FALSE(Shows("熟练等级")) << "an accessory has no skills";

  // The second visit must open on the weapons again, not on the capes last looked at, and with
  // nothing selected.
  Press("close");
  Visit("item_seller");
  EXPECT_TRUE(CanPress("shop_item_select", "弯刀"));
  EXPECT_FALSE(CanPress("buy"));
}

TEST_F(ShopsTest, AGoldBoatCostsItsPriceAtEverySeller) {
  // Enough for two boats at 300, with 50 left over. The third seller therefore refuses, and his
  // shop stays open where the others closed on the sale.
  StartWith(650);
  for (const int island : {0, 1}) {
    Visit("boat_seller", island);
    Press("boat_shop_item_select", "300");
    Press("buy");
    EXPECT_FALSE(CanPress("close"));
  }
  EXPECT_EQ(Gold(), 50);
  EXPECT_EQ(Last("currency_lose", "reason"), "buy_boat");

  Visit("boat_seller", 2);
  Press("boat_shop_item_select", "300");
  Press("buy");
  EXPECT_EQ(Gold(), 50);
  EXPECT_TRUE(CanPress("close"));
}

TEST_F(ShopsTest, AnAdBoatCountsOnlyWatchedAdsAndIsThenFree) {
  StartWith(0, kAds);
  // The counter's text is used to find both the boat and the buy button, so each call also checks
  // how many ads have counted so far.
  const auto buy = [this](std::string_view counter) {
    Visit("boat_seller");
    Press("boat_shop_item_select", counter);
    Press("buy", counter);
  };
  // The skipped ad leaves the counter at 0/2, and the two watched ones take it to 1/2 and 2/2. The
  // last press then gets the boat with no further ad.
  buy("0/2");
  SkipAd();
  buy("0/2");
  WatchAd();
  buy("1/2");
  WatchAd();
  buy("2/2");
  EXPECT_FALSE(State().ad);
  EXPECT_FALSE(CanPress("close"));
}

TEST_F(ShopsTest, BundlesAreSortedAndFilteredByTier) {
  StartWith(0);
  Press("shop");
  // Within a tier they go by the code points of their names.
  EXPECT_THAT(Listed("cosmetic_open_detail"),
              ElementsAre("12.000", "0/4", "0/3", "5.000", "3.000", "1.000", "1.500", "0/2"));
  const ui::RectTransform& content = *The<GemShopManager>().list.scroll->content;
  // Eight bundles take two rows: 2 * 245.24 + 34 + 44 + 43 = 611.48. The 43 lies between the rows,
  // so it is missing from the height of a single row below: 245.24 + 34 + 44 = 323.24.
  EXPECT_FLOAT_EQ(content.height(), 2 * 245.24F + 34 + 44 + 43);

  Press("cosmetic_rare_select", "史诗");
  EXPECT_THAT(Listed("cosmetic_open_detail"), ElementsAre("12.000", "0/4"));
  EXPECT_FLOAT_EQ(content.height(), 245.24F + 34 + 44);
  Press("cosmetic_rare_select", "普通");
  EXPECT_THAT(Listed("cosmetic_open_detail"), ElementsAre("1.000", "1.500", "0/2"));

  // The filter does not outlast the visit: all eight bundles are listed again.
  Press("close");
  Press("shop");
  EXPECT_EQ(Listed("cosmetic_open_detail").size(), 8U);
}

TEST_F(ShopsTest, AGoldBundleIsGrantedWholeAndStaysOwned) {
  StartWith(1499);
  // Reads the colour of a bundle's button from the name of its sprite: red while the gold falls
  // short, green once the bundle can be had.
  const auto colour = [this](std::string_view id) { return Bundle(id).button_image->sprite->name; };
  Press("shop");
  EXPECT_EQ(colour("bundle_torvek"), "button_red");
  Press("cosmetic_open_detail", "1.500");
  Press("buy");
  EXPECT_THAT(Bag().IGemShopItem_unique_id, IsEmpty());
  // The first closes the bundle's details, the second the shop behind them.
  Press("close");
  Press("close");

  SetGold(1500);
  Press("shop");
  EXPECT_EQ(colour("bundle_torvek"), "button_green");
  Press("cosmetic_open_detail", "1.500");
  Press("buy");
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Last("currency_lose", "reason"), "buy_cosmetic");
  // Paying has left no gold, so the button of another gold bundle must turn red at once, without
  // the shop being reopened.
  EXPECT_EQ(colour("bundle_twoface"), "button_red");
  EXPECT_EQ(colour("bundle_dravin"), "button_green") << "ads cost no gold";

  Restart();
  EXPECT_THAT(Bag().IGemShopItem_unique_id, UnorderedElementsAre("body_torvek", "hair_torvek"));
  Press("shop");
  EXPECT_TRUE(Shows("已拥有"));
  EXPECT_FALSE(CanPress("cosmetic_open_detail", "1.500"));
}

TEST_F(ShopsTest, AnAdBundleIsGrantedOnItsLastWatchedAd) {
  StartWith(0, kAds);
  Press("shop");
  Press("cosmetic_open_detail", "0/2");
  Press("buy");
  WatchAd();
  Press("buy");
  // The first ad counted and this one does not, so the counter stays at 1/2 and nothing is granted
  // yet.
  SkipAd();
  EXPECT_TRUE(Shows("1/2"));
  EXPECT_THAT(Bag().IGemShopItem_unique_id, IsEmpty());

  Press("buy");
  WatchAd();
  EXPECT_TRUE(CanPress("confirm"));
  EXPECT_THAT(Bag().IGemShopItem_unique_id, UnorderedElementsAre("body_dravin", "hair_dravin"));
  // Granting the bundle starts its counter again from zero.
  EXPECT_EQ(Bundle("bundle_dravin").AdsText(), "0/2");
}

TEST_F(ShopsTest, AnItemOnSaleTwiceIsRefusedAtLoad) {
  // The game is pointed at a copy in the test's folder, so the shop data can be changed without
  // touching the real assets. This has to happen before StartGame, which loads them.
  options.assets = folder.path() / "assets";
  std::filesystem::copy(Assets().PathOf(""), options.assets,
                        std::filesystem::copy_options::recursive);
  // The sword is already among the weapons on sale, so listing it under fruits sells it twice. The
  // error must name the second place, item_shop.fruits[0].
  const DataNode twice = DataNode::Parse(R"({"item_shop": {"fruits": ["sword_0001"]}})", "twice");
  folder.Write("assets/data/shops.json",
               Assets().Data("data/shops.json").MergedWith(twice).ToJson());
  EXPECT_THAT([this] { StartGame(); },
              testing::ThrowsMessage<LoadError>(HasSubstr("item_shop.fruits[0]")));
}

TEST_F(ShopsTest, ABundleMayShowOneOfTheCosmeticsThatItGrants) {
  options.assets = folder.path() / "assets";
  std::filesystem::copy(Assets().PathOf(""), options.assets,
                        std::filesystem::copy_options::recursive);
  // The face names a cosmetic that the same bundle grants. Being named twice within one bundle is
  // allowed, unlike an item on sale in two places.
  const DataNode own_face = DataNode::Parse(
      R"({"gem_shop": [{"face": "body_torvek", "grants": ["body_torvek", "hair_torvek"]}]})",
      "own_face");
  folder.Write("assets/data/shops.json",
               Assets().Data("data/shops.json").MergedWith(own_face).ToJson());
  StartGame();
  EXPECT_THAT(The<GemShopManager>().all_sub_items_dict,
              testing::Contains(testing::Key("body_torvek")));
}

}  // namespace
}  // namespace isles
