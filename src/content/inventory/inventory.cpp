/*
 * Assembles the inventory window and the wardrobe that shares it. `BuildInventory` creates the
 * window, then the controllers, the figure's preview, the information panel, the bag grid and the
 * two layouts, and last connects the result to the player. The steps pass their results on through
 * the `Inventory` record and the screen and bag it points to, so most of them rely on pointers
 * that an earlier step has set. Both layouts work on the same grid and bag, each with its own tabs
 * and slots.
 */
#include "content/inventory/inventory.hpp"

#include <initializer_list>

#include "content/hud/hud.hpp"
#include "content/inventory/inventory_parts.hpp"
#include "content/items/item_catalogue.hpp"
#include "content/world/islands.hpp"
#include "game/combat/weapons/weapon_slot_ui.hpp"
#include "game/inventory/equip_slots.hpp"
#include "game/inventory/player_inventory_screen.hpp"
#include "game/inventory/player_item_bag_manager.hpp"
#include "game/inventory/wardrobe.hpp"
#include "game/items/item_accessory_value_affect.hpp"
#include "game/player/player_character.hpp"
#include "game/world/water_controller.hpp"

namespace isles {
namespace {

using namespace inventory_parts;  // NOLINT(google-build-using-namespace)
using namespace widgets;          // NOLINT(google-build-using-namespace)

// The window's four columns, from left to right: where each starts, and its width.
constexpr float kHeight = Window::kLargest.y - Window::kFrame.y;
// The columns span 0 to 500, 518 to 1018, 1036 to 1512 and 1518 to 1640, so a change of one width
// has to be carried on to the columns right of it. The position of the first two also tells where
// the information panel goes.
constexpr ui::Placement kLeftColumn = ui::Docked(ui::kTopLeft, {0, 0}, {500, kHeight});
constexpr ui::Placement kStageColumn = ui::Docked(ui::kTopLeft, {518, 0}, {500, kHeight});
constexpr ui::Placement kBagColumn = ui::Docked(ui::kTopLeft, {1036, 0}, {476, kHeight});
constexpr ui::Placement kTabColumn = ui::Docked(ui::kTopLeft, {1518, -30}, {122, kHeight});

constexpr Vec2 kHintSize{320.0F, 52.0F};
constexpr float kSlotSize = 116.0F;
constexpr float kTabHeight = 104.0F;
// Leaves a gap of 8 between tabs. Six tabs take 5 * 112 + 104 = 664, which fits the column's
// height of 764.
constexpr float kTabPitch = 112.0F;

// `words` is a key for `Words`, not the text to show.
struct TabEntry {
  const char* words;
  BagTab shows;
};

// The information panel lies under the figure in the inventory. In the wardrobe it moves to the
// left column, so that the figure is seen whole, and the window changes its title.
class WardrobeDressing final : public Component {
 public:
  // Sits on the wardrobe's layout, so switching that layout on or off is what changes the window.
  // It keeps references, so the title and the panel have to live as long as it does.
  WardrobeDressing(ui::Text& title, ui::RectTransform& information)
      : title_(title), information_(information) {}

 private:
  void OnEnable() override { Dress("inventory.wardrobe_title", kLeftColumn); }
  void OnDisable() override { Dress("inventory.title", kStageColumn); }

  void Dress(std::string_view title, const ui::Placement& column) {
    title_.SetText(Words(title));
    // Only x changes, between 0 and 518. The panel is docked to the bottom left of the window's
    // body, so y = 0 keeps it at the bottom in both columns.
    information_.SetAnchoredPosition({column.position.x, 0.0F});
  }

  ui::Text& title_;
  ui::RectTransform& information_;
};

// Makes one tab for each entry, from the top down, and ties the bar to the grid and bag it works
// on. The two layouts call it with the same `scroll` and `bag` but different entries.
SortTab& AddTabBar(Object& parent, ui::ScrollView& scroll, PlayerItemBagManager& bag,
                   ScreenName screen, std::initializer_list<TabEntry> tabs) {
  auto& bar = AddGroup(parent, "tabs", kTabColumn).Add<SortTab>();
  bar.scroll = &scroll;
  bar.playerItemBagManager = &bag;
  for (const auto& [words, shows] : tabs) {
    // Read before the tab is pushed, so it equals the tab's position in `tab_list`. It also sets
    // the height: indices 0, 1 and 2 give y = -52, -164 and -276.
    const auto index = static_cast<int>(bar.tab_list.size());
    const float y = -kTabHeight / 2 - kTabPitch * static_cast<float>(index);
    const Tab look = AddTab(bar.object(), "tab", Words(words), "",
                            ui::At(ui::kTop, {0, y}, {kTabColumn.size.x, kTabHeight}),
                            {12.0F, bar.end_plus_num});
    auto& tab = look.Become<MyTabButton>(index);
    tab.sortTab = &bar;
    tab.shows = shows;
    look.button.Track(ButtonName::inventory_tab_select, screen)
        .OnClick(&tab, &MyTabButton::TabPress);
    bar.tab_list.push_back(&tab);
  }
  return bar;
}

void AddHint(Object& parent, std::string_view words, const ui::Placement& place) {
  ui::Image& plate = AddPicture(parent, "shade", place);
  plate.color.a = 0.7F;
  AddLabel(plate.object(), "hint", Words(words), kSmallText, kLight);
}

Object& AddStage(Object& body) {
  Object& stage = ui::AddImage(body, "stage", "panel_dark_wood", kStageColumn).object();
  // The sunburst of a shop card, without its rim.
  Object& opening = AddGroup(stage, "backdrop", ui::Stretched(10, 16, 10, 10));
  // Clips the card to the opening. The card is stretched 60 beyond the opening on every side, so
  // its rim falls outside and is cut away.
  opening.Add<ui::Mask>();
  AddPanel(opening, "card_rare", ui::Stretched(-60));
  return stage;
}

// Stats, weapon slots down the stage's left edge, accessory slots down its right, and six tabs.
Object& AddInventoryLayout(Object& body, ui::ScrollView& scroll, Inventory& inventory) {
  // Needs the screen, the bag and the bag's `item_inventory` to be set already, since it writes
  // into them.
  Object& group = AddGroup(body, "inventory");
  inventory.stat_place = &AddGroup(group, "stats", kLeftColumn);
  PlayerItemBagManager& bag = *inventory.bag;

  Object& slots = AddGroup(group, "slots", kStageColumn);
  const auto add_slot = [&](Vec2 corner, float row, std::string_view icon, ItemType type) {
    // `corner.x` is 0 on the left and 1 on the right, so the same formula moves a slot inward from
    // either edge: 0.5 * 152 = 76 or -76. Rows are 130 apart, at y = -82, -212 and -342.
    const Vec2 position((0.5F - corner.x) * (kSlotSize + 36), -82 - row * (kSlotSize + 14));
    return &AddEquipSlot(slots, ui::At(corner, position, Vec2(kSlotSize)), icon, type,
                         *inventory.screen);
  };
  bag.weapon_inventory = &slots.Add<UIWeaponSlots>();
  bag.weapon_inventory->weapon_array = {add_slot(ui::kTopLeft, 0, "icon_melee", ItemType::Weapon),
                                        add_slot(ui::kTopLeft, 1, "icon_sword", ItemType::Weapon),
                                        add_slot(ui::kTopLeft, 2, "icon_fruit", ItemType::Weapon)};
  // The fruit slot is found by being last in the array, so a weapon slot added after it would take
  // its role here and in the water controller that `BuildInventory` sets.
  bag.item_inventory->fruit_item_slot = bag.weapon_inventory->weapon_array.back();
  bag.accessory_inventory = &slots.Add<UIAccessorySlots>();
  bag.accessory_inventory->accessory_array = {
      add_slot(ui::kTopRight, 0, "icon_hat", ItemType::Accesory),
      add_slot(ui::kTopRight, 1, "icon_coat", ItemType::Accesory)};

  bag.item_inventory->sortTab = &AddTabBar(group, scroll, bag, ScreenName::inventory,
                                           {{"inventory.tab_all", BagTab::All},
                                            {"inventory.tab_hand", BagTab::Hand},
                                            {"inventory.tab_weapon", BagTab::Weapon},
                                            {"inventory.tab_fruit", BagTab::Fruit},
                                            {"inventory.tab_accessory", BagTab::Accessory},
                                            {"inventory.tab_cosmetic", BagTab::Cosmetic}});
  return group;
}

// Four named cosmetic slots, and five tabs.
Object& AddWardrobeLayout(Object& body, ui::ScrollView& scroll, Inventory& inventory) {
  Object& group = AddGroup(body, "wardrobe");
  // The window starts as the inventory, with the wardrobe's layout switched off.
  group.SetActive(false);
  PlayerItemBagManager& bag = *inventory.bag;

  // What the information panel leaves free when it moves to this column: 764 - 300 - 12 = 452 in
  // height, the 12 being the gap between them.
  const Vec2 size(kInformationSize.x, kHeight - kInformationSize.y - 12);
  Object& slots = AddPanel(group, "panel_inset", ui::Docked(ui::kTopLeft, {0, 0}, size)).object();
  const auto add_slot = [&](Vec2 quarter, const std::string& piece) {
    // `quarter` holds a sign for each axis. The hat's {-1, 1} gives {-112, 126} and the coat's
    // {-1, -1} gives {-112, -86}. A caption lies 96 below its slot's centre, just clear of the
    // slot's half height of 74 plus its own 20.
    const Vec2 position = quarter * Vec2(112, 106) + Vec2(0, 20);
    AddLabel(slots, "caption", Words("inventory." + piece), kBodyText, kInk,
             ui::Centered(position - Vec2(0, 96), {200, 40}));
    // `piece` names both the caption and the picture: "hat" needs the words "inventory.hat" and
    // the sprite "icon_hat".
    return &AddEquipSlot(slots, ui::Centered(position, Vec2(148)), "icon_" + piece,
                         ItemType::Cosmetic, *inventory.screen);
  };
  bag.cosmetic_inventory = &slots.Add<UICosmeticSlots>();
  bag.cosmetic_inventory->cosmetic_array = {add_slot({-1, 1}, "hat"), add_slot({1, 1}, "hair"),
                                            add_slot({-1, -1}, "coat"), add_slot({1, -1}, "body")};
  // Belongs to the wardrobe's group, so it is shown over the stage only while the wardrobe is.
  AddHint(AddGroup(group, "over_stage", kStageColumn), "inventory.turn_hint",
          ui::At(ui::kTop, {0, -48}, kHintSize));

  // The first tab shows `BagTab::Cosmetic`, not `BagTab::All`, so that the wardrobe's widest
  // choice is still cosmetics alone.
  inventory.screen->cosmeticButton->sortTabCosmetic_btn =
      &AddTabBar(group, scroll, bag, ScreenName::cosmetic_inventory,
                 {{"inventory.tab_all", BagTab::Cosmetic},
                  {"inventory.hat", BagTab::CosmeticHat},
                  {"inventory.hair", BagTab::CosmeticHair},
                  {"inventory.coat", BagTab::CosmeticCoat},
                  {"inventory.body", BagTab::CosmeticBody}});
  return group;
}

// The controllers, which have to outlast the hiding of the screen.
void AddControllers(World& world, Object& screen_object, Inventory& inventory) {
  // A root object of its own, apart from the window. Only `PlayerInventoryScreen` goes on the
  // window's object.
  Object& holder = world.AddRoot("Inventory");
  const Hud& hud = world.Get<Hud>();
  PlayerInventoryScreen& screen = *(inventory.screen = &screen_object.Add<PlayerInventoryScreen>());
  screen.black_bg = hud.backdrop;
  screen.EmptyObject = &world.Get<ItemCatalogue>().blank();
  screen.equip_frames = {{Rarity::Common, ui::GetSprite("frame_common")},
                         {Rarity::Uncommon, ui::GetSprite("frame_uncommon")},
                         {Rarity::Rare, ui::GetSprite("frame_rare")},
                         {Rarity::Legendary, ui::GetSprite("frame_legendary")}};
  inventory.bag = screen.player_bag = &holder.Add<PlayerItemBagManager>();
  inventory.bag->playerInventoryScreen = &screen;
  inventory.bag->playerCosmeticManager = &holder.Add<PlayerCosmeticManager>();

  InventoryOpenButton& opener = *(inventory.open_button = &holder.Add<InventoryOpenButton>());
  opener.playerInventoryScreen = &screen;
  // The two character buttons of the HUD and the window's close button all call the same toggle.
  // `close_button` therefore has to be set before this function runs.
  for (const Button& button :
       {hud.character_button, hud.small_character_button, inventory.close_button}) {
    button.OnClick(&opener, &InventoryOpenButton::ToggleInventory);
  }

  // Created here although its layouts and doll come later: `AddWardrobeLayout` and
  // `BuildInventory` fill in the rest through `screen.cosmeticButton`.
  CosmeticButton& wardrobe = *(screen.cosmeticButton = &holder.Add<CosmeticButton>());
  wardrobe.playerInventoryScreen = &screen;
  wardrobe.inventoryOpenButton = &opener;
  wardrobe.blackImage = hud.backdrop;
  hud.wardrobe_button.OnClick(&wardrobe, &CosmeticButton::ButtonPress);
}

// Connects bag and player in both directions. The player needs its `weaponSlotUIManager` by now,
// as its first slot is read here, and the layouts have to be built, since `accessory_inventory` is
// copied as it stands at this moment.
void JoinToPlayer(PlayerItemBagManager& bag, PlayerCharacter& player) {
  bag.playerCharacter = &player;
  bag.playerGoldManager = player.playerGoldManager;
  bag.weaponSlotUIManager = player.weaponSlotUIManager;
  bag.playerInventoryScreen->firt_slot = player.weaponSlotUIManager->slotFirst;
  // The player's own figure gets the same set of managers as the preview's, which `BuildInventory`
  // stores in `paperdoll`.
  bag.playerCosmeticManager->player = AddAppearance(player.object());
  player.playerItemBagManager = &bag;

  auto& bonuses = bag.object().Add<ItemAccessoryValueAffect>();
  bonuses.player = &player;
  bonuses.accessory_inventory = bag.accessory_inventory;
  player.accessory_inventory = bag.accessory_inventory_apply_value = &bonuses;
}

}  // namespace

PlayerInventoryScreen& BuildInventory(World& world, PlayerCharacter& player) {
  const Hud& hud = world.Get<Hud>();
  auto& inventory = world.Get<Inventory>();
  const Window window =
      AddWindow(*hud.screens, "inventory", Words("inventory.title"), Window::kLargest);
  // Set ahead of `AddControllers`, which hooks the toggle to it.
  inventory.close_button = window.close.Track(ButtonName::none, ScreenName::inventory,
                                              PopupName::none, ScreenName::player_hud);
  AddControllers(world, *window.object, inventory);
  PlayerItemBagManager& bag = *inventory.bag;
  Object& body = *window.body;

  // Comes before the fruit dialog and the wardrobe button, as both are given the preview's doll.
  const Preview preview = AddPreview(AddStage(body));
  bag.playerCosmeticManager->paperdoll = preview.appearance;

  // A child of the body rather than of a layout, so it stays when the window changes between
  // inventory and wardrobe, and `WardrobeDressing` only has to move it.
  ui::RectTransform& information =
      ui::AddRect(body, "selection",
                  ui::Docked(ui::kBottomLeft, {kStageColumn.position.x, 0}, kInformationSize));
  // Above the action button, which may stay after the panel has gone.
  AddHint(information.object(), "inventory.hint", ui::At(ui::kBottom, {0, 166}, kHintSize));
  AddInformation(information.object(), inventory);
  AddFruitConfirmation(*hud.popups, inventory, *preview.doll);

  // The grid is needed by both layouts, whose tab bars take `scroll`.
  ui::ScrollView& scroll = AddBagGrid(body, kBagColumn, bag);
  CosmeticButton& wardrobe = *inventory.screen->cosmeticButton;
  wardrobe.t_pos_doll = preview.doll;
  wardrobe.inventory_layout = &AddInventoryLayout(body, scroll, inventory);
  wardrobe.wardrobe_layout = &AddWardrobeLayout(body, scroll, inventory);
  // Added after the layout was switched off, so the window keeps its inventory title and panel
  // position until the wardrobe is first shown.
  wardrobe.wardrobe_layout->Add<WardrobeDressing>(*window.title, information);
  // Has to follow `AddInventoryLayout`, which creates this tab bar.
  inventory.open_button->sortTabInventory = bag.item_inventory->sortTab;
  JoinToPlayer(bag, player);
  world.Get<Islands>().water->fruit_slot = bag.item_inventory->fruit_item_slot;
  return *inventory.screen;
}

}  // namespace isles
