/*
 * Builds the gem shop: a window with tier tabs over a grid of bundle cards, a detail dialog, and
 * the opener on the HUD's shop button. A bundle has a face, the item its card shows, and grants,
 * the items it holds; each grant becomes a child without pictures, linked both ways with its
 * bundle. Cards and tabs handle their own presses and are given a pointer to the shop. The list is
 * made before the bundles, which are placed in its layout.
 */
#include "content/shops/shop_builders.hpp"
#include "game/globals/global_variables.hpp"
#include "game/shops/gem_shop.hpp"

namespace isles {
namespace {

using namespace widgets;

constexpr float kCardWidth = 246.0F;

void AddBuyButton(GemShopItem& bundle) {
  const Button button = AddPressable(bundle.object(), "open", "button_green",
                                     ui::At(ui::kBottom, {0, 14}, {214, 82}));
  // The whole card presses it.
  AddGroup(button.object(), "reach", ui::Stretched(-12, 0, -12, -190)).Add<ui::HitArea>();
  // Item_SO must be set before this function is called, as the price decides what the button
  // shows.
  const int price = bundle.Item_SO->price;
  const ui::Placement place = ui::Centered({0, 5}, {190, 52});
  // A price of 0 or less means that ads pay for the bundle. Only then is the label kept, so
  // ads_price is not assigned for a bundle sold for coins.
  if (price > 0) {
    AddPriceTag(button.object(), "icon_coin", GlobalVariables::FormatNumberWithCommas(price),
                place);
  } else {
    bundle.ads_price = AddPriceTag(button.object(), "icon_ad", bundle.AdsText(), place).label;
  }
  bundle.button_image = button.face;
  button
      .Track(ButtonName::cosmetic_open_detail, ScreenName::gem_shop,
             PopupName::cosmetic_item_detail, ScreenName::gem_shop_detail)
      .OnClick(&bundle, &GemShopItem::BuyButtonPress);

  // The plate covers nearly the same spot as the button and starts hidden; it is for a bundle that
  // the player already owns.
  bundle.owned =
      &AddPicture(bundle.object(), "plate", ui::At(ui::kBottom, {0, 12}, {214, 64})).object();
  AddPriceTag(*bundle.owned, "icon_check", Words("shops.owned"), ui::Centered({0, 1}, {190, 48}))
      .label->SetStyle(kGood);
  bundle.owned->SetActive(false);
}

void AddBundle(ShopContext& context, GemShopManager& shop, const DataNode& data) {
  data.AllowOnly({"face", "grants"});
  Object& cell = AddGroup(shop.list.layout->object(), "cell",
                          ui::Centered({0, 0}, {kCardWidth, shop.list.row_height}));
  auto& bundle = AddGroup(cell, data["face"].As<std::string>()).Add<GemShopItem>();
  Object& card = bundle.object();
  bundle.gemShopManager = &shop;
  // Show does not claim the id, so the face may also be among the grants. Those are claimed one by
  // one, and a grant that comes twice, here or in another shop, fails.
  bundle.Item_SO = &context.stock.Show<ItemCosmetic>(data["face"]);
  bundle.background_rarity = &AddPanel(card, "card_common", ui::Stretched(-4, -6, -4, -8));
  bundle.item_icon = &AddPicture(card, "icon_hat", ui::At(ui::kTop, {0, -132}, Vec2(176)));
  bundle.item_name =
      &AddLabel(card, "name", "", kBodyText, kLight, ui::At(ui::kTop, {0, -30}, {206, 44}));
  AddBuyButton(bundle);

  for (const DataNode& id : data["grants"].Items()) {
    auto& sub_item = card.AddChild(id.As<std::string>()).Add<GemShopItem>();
    sub_item.gemShopManager = &shop;
    sub_item.Item_SO = &context.stock.Take<ItemCosmetic>(id);
    sub_item.parent_main_item = &bundle;
    bundle.sub_items.push_back(&sub_item);
  }
}

void AddTierTabs(Object& body, GemShopManager& shop) {
  for (const std::string tier : {"all", "common", "rare", "epic"}) {
    // Taken before the tab is added, so it gives both the tab's number and its place: 0 for all up
    // to 3 for epic, with centres at 120, 352, 584 and 816 and gaps of 8 between the tabs.
    const auto index = static_cast<int>(shop.all_tabs.size());
    const Vec2 centre{120 + 232 * static_cast<float>(index), -58};
    const Tab tab = AddTab(body, tier, Words("shops." + tier), {},
                           ui::At(ui::kTopLeft, centre, {224, kThumb}), {21, 0});
    GemShopTopTab& behaviour = *shop.all_tabs.emplace_back(&tab.Become<GemShopTopTab>(index));
    behaviour.gemShopManager = &shop;
    tab.button.Track(ButtonName::cosmetic_rare_select, ScreenName::gem_shop)
        .OnClick(&behaviour, &GemShopTopTab::PressTab);
  }
}

CosmeticShopInformation::Tile AddTile(Object& parent, const ui::Placement& place) {
  ui::Image& background = AddPicture(parent, "frame_common", place);
  // The icon is inset by 8% of the tile's width on each side: 32 in the tile of 400, about 10 in
  // those of 122.
  return {&background,
          &AddPicture(background.object(), "icon_hat", ui::Stretched(place.size.x * 0.08F))};
}

CosmeticShopInformation& AddBundlePanel(Object& screen) {
  const Window window = AddDialog(screen, "bundle", "", {1080, 680});
  Object& body = *window.body;
  auto& panel = window.object->Add<CosmeticShopInformation>();
  window.close.OnClick(&panel, &CosmeticShopInformation::ClosePress);
  panel.item_name = window.title;
  panel.main_item = AddTile(body, ui::Docked(ui::kTopLeft, {10, -40}, Vec2(400)));
  panel.item_rarity = &AddLabel(body, "rarity", "", kLargeText, kLight,
                                ui::At(ui::kBottomLeft, {210, 56}, {380, 60}));
  panel.item_detail =
      &AddParagraph(body, "detail", "", ui::Docked(ui::kTopRight, {-10, -44}, {516, 200}));

  Object& contents =
      AddPanel(body, "panel_inset", ui::Docked(ui::kTopRight, {-10, -254}, {516, 148})).object();
  contents.Add<ui::RowLayout>().spacing = 4.0F;
  for (auto& tile : panel.sub_items) tile = AddTile(contents, ui::Centered({0, 0}, Vec2(122)));

  const Button buy =
      AddPressable(body, "buy", "button_green", ui::At(ui::kBottomRight, {-268, 62}, {420, 108}));
  const PriceTag gold = CaptionWithPrice(buy, Words("shops.buy"), "icon_coin", "");
  panel.item_gold_price = gold.label;
  // This takes the gold price's own placement, so the two would overlap if the panel showed both.
  panel.item_ads_price =
      AddPriceTag(buy.object(), "icon_ad", "", gold.object->Get<ui::RectTransform>().placement())
          .label;
  buy.OnClick(&panel, &CosmeticShopInformation::BuyPress);
  return panel;
}

}  // namespace

GemShopManager& AddGemShop(ShopContext& context, const DataNode& data) {
  const Window window =
      AddWindow(*context.hud.screens, "gem_shop", Words("shops.gem_shop"), {1520, 890});
  auto& shop = window.object->Add<GemShopManager>();
  shop.playerItemBagManager = &context.bag;
  shop.newItemConfirmUI = &context.new_item_popup;
  // These count from 0 for common, one less than the tabs' numbers, where 0 stands for all.
  shop.tier_sprites = {ui::GetSprite("card_common"), ui::GetSprite("card_rare"),
                       ui::GetSprite("card_epic")};
  shop.green_btn = ui::GetSprite("button_green");
  shop.red_btn = ui::GetSprite("button_red");

  AddTierTabs(*window.body, shop);
  AddShopList(*window.body, ui::Stretched(0, 0, 0, 116), shop.list, GemShopManager::one_line_item,
              kCardWidth);
  for (const DataNode& bundle : data.Items()) AddBundle(context, shop, bundle);
  shop.cosmeticShopInformation = &AddBundlePanel(*window.object);

  // One opener on the HUD button serves both ways, so opening and closing work on the same window
  // and backdrop.
  auto& opener = context.hud.shop_button.object().Add<GemShopOpen>();
  opener.gemshopUI = window.object;
  opener.blackImage = context.hud.backdrop;
  context.hud.shop_button.OnClick(&opener, &GemShopOpen::OpenGemShop);
  window.close.OnClick(&opener, &GemShopOpen::CloseGemShop);
  return shop;
}

}  // namespace isles
