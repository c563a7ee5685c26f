#pragma once

#include <set>
#include <string>
#include <string_view>

#include "content/hud/hud.hpp"
#include "content/items/item_catalogue.hpp"
#include "game/shops/shop_parts.hpp"

// The pieces of the shops' screens; only their own builders use them.
namespace isles {

class GemShopManager;
class PlayerItemBagManager;
class ShopBoatItemManager;
class ShopItemManager;

// Reads the ids of what is on sale. The saved bag finds its items by id, so none may come twice.
class Stock {
 public:
  explicit Stock(const ItemCatalogue& catalogue) : catalogue_(catalogue) {}

  template <typename Kind>
  const Kind& Take(const DataNode& id) {
    if (!taken_.insert(id.As<std::string>()).second) id.Fail("this item is on sale already");
    return catalogue_.NamedBy<Kind>(id);
  }
  // What only shows on the counter, and is not itself sold: it may be on sale as well.
  template <typename Kind>
  const Kind& Show(const DataNode& id) const {
    return catalogue_.NamedBy<Kind>(id);
  }

 private:
  const ItemCatalogue& catalogue_;
  std::set<std::string> taken_;
};

struct ShopContext {
  const Hud& hud;
  PlayerItemBagManager& bag;
  NewItemConfirmUI& new_item_popup;
  Stock stock;
};

ShopItemManager& AddItemShop(ShopContext& context, const DataNode& data);
ShopBoatItemManager& AddBoatShop(ShopContext& context, const DataNode& data);
GemShopManager& AddGemShop(ShopContext& context, const DataNode& data);

// Makes `list` a sunken panel of `columns` columns, and gives the parent for its cells.
Object& AddShopList(Object& parent, const ui::Placement& place, ShopList& list, int columns,
                    float cell_width);

// The item shop and the boat shop are counters: rows on the left, the chosen one on the right.
inline constexpr Vec2 kCounterListSize{660.0F, 624.0F};
inline constexpr float kCounterRowWidth = 620.0F;
// Under the name on a row.
inline constexpr ui::Placement kRowSmallPrint = ui::Docked(ui::kBottomLeft, {126, 16}, {470, 38});

// Dresses `row` as `slot`, with `currency` before its price.
void DressRow(const widgets::Button& row, ShopSlot& slot, std::string_view currency);

struct CounterPanel {
  // Hidden at first; the seller greets the player in its place.
  Object* object = nullptr;
  ItemHeading heading;
  widgets::Button buy;
  widgets::PriceTag price;
  BuyButtonText* price_fitter = nullptr;
};
// `seller` is the model's name; the picture is `picture_size` across, below the name.
CounterPanel AddCounterPanel(Object& body, const std::string& seller, float picture_size);

}  // namespace isles
