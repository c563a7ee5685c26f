/*
 * Checks catalogue prices after a start: body_torvek falls back to 10 with an ads_price of 0,
 * while fighting_0001 costs 0.
 */
#include "content/items/item_catalogue.hpp"
#include "play/play_test.hpp"

namespace isles {
namespace {

class ItemsTest : public PlayTest {};

TEST_F(ItemsTest, AnItemWithNoPriceInTheDataCostsTen) {
  StartGame();
  const ItemCatalogue& items = world().Get<ItemCatalogue>();
  EXPECT_EQ(items.Get("body_torvek").price, 10);
  EXPECT_EQ(items.Get("body_torvek").ads_price, 0);
  EXPECT_EQ(items.Get("fighting_0001").price, 0);
}

}  // namespace
}  // namespace isles
