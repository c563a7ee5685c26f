/*
 * Loads the item data once, at construction, and answers lookups by id from then on. Every section
 * passes through Register, which claims the id and fills the fields that all kinds share;
 * accessories and cosmetics then read their own. Weapons are the Arsenal's objects, completed in
 * place, while the other kinds are owned here. The map only points at both, so the Arsenal must
 * live as long as the catalogue is used.
 */
#include "content/items/item_catalogue.hpp"

#include <fmt/core.h>

#include <limits>

#include "content/combat/arsenal.hpp"
#include "engine/assets/assets.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/sprite.hpp"

namespace isles {
namespace {

constexpr std::string_view kFile = "data/items.json";

// `names` are the enumerators, from the one numbered `first`.
template <typename Enum>
Enum ReadEnum(const DataNode& data, const std::vector<std::string_view>& names, int first = 0) {
  // The order of `names` has to match the enumerators. With `first` 1, "Rare" is at index 2 among
  // the rarities and becomes enumerator 3.
  return static_cast<Enum>(static_cast<int>(data.IndexIn(names)) + first);
}

// An item that the data gives no price keeps the one that it was made with.
int ReadPrice(const DataNode& data, int made_with) {
  return data.exists() ? data.Within(0, std::numeric_limits<int>::max()) : made_with;
}

// The slot is read first, since it decides which list the piece is looked up in and which field is
// set. The other look fields keep the values they were made with.
void ReadLook(const DataNode& data, ItemCosmetic& item) {
  // The named pieces are numbered from 2, so "Quessa", at index 2, becomes enumerator 4. Bodies
  // and hair share one list and must number these sets alike.
  constexpr int kAfterDefault = 2;
  const std::vector<std::string_view> sets{"Torvek", "Malrik", "Quessa", "Dravin", "Solmar"};
  const DataNode piece = data["piece"];
  item.slot_type = ReadEnum<ItemCosmeticType>(
      data["slot"], {"Body", "Hat", "Hair", "Coat", "ItemHat", "ItemCoat"});
  switch (item.slot_type) {
    case ItemCosmeticType::Body:
      item.player_body = ReadEnum<PlayerBody>(piece, sets, kAfterDefault);
      break;
    case ItemCosmeticType::Hair:
      item.player_hair = ReadEnum<PlayerHair>(piece, sets, kAfterDefault);
      break;
    case ItemCosmeticType::Hat:
      item.player_hat = ReadEnum<PlayerHat>(piece, {"Brimlow", "Booshi", "TwoFace"}, kAfterDefault);
      break;
    case ItemCosmeticType::Coat:
      item.player_coat = piece.OneOf<PlayerCoat>({{"Default", PlayerCoat::Default}});
      break;
    case ItemCosmeticType::ItemHat:
      item.player_item_hat = ReadEnum<PlayerItemHat>(piece, {"Bandanna"}, kAfterDefault);
      break;
    case ItemCosmeticType::ItemCoat:
      item.player_item_coat = ReadEnum<PlayerItemCoat>(piece, {"BlackCape"}, kAfterDefault);
      break;
  }
}

AccessoryStat ReadBonus(const DataNode& data) {
  data.AllowOnly({"stat", "value", "percent"});
  // The braces fill AccessoryStat by position: attribute, percent, value. A bonus that does not
  // mention percent is a flat one.
  return {
      ReadEnum<AllAttributeName>(data["stat"], {"Melee", "Defense", "Sword", "Gun", "Fruit",
                                                "CurrentHP", "MaxHP", "CurrentMana", "MaxMana"}),
      data["percent"].Or(false), data["value"].As<int>()};
}

}  // namespace

ItemCatalogue::ItemCatalogue(World& world) {
  // The blank item gets an id but no entry in the map, so it is reached through blank() and not
  // through Find.
  blank_.unique_item_id = "empty_slot_item";
  const DataNode file = world.Get<Assets>().Data(kFile);
  file.AllowOnly({"weapons", "accessories", "boats", "cosmetics", "bundles"});

  for (const auto& [id, data] : file["weapons"].Members()) {
    ItemWeapon& item = world.Get<Arsenal>().Item(id);
    Register(item, id, data);
    // The weapon data is followed without a check, so the Arsenal must have set it before the
    // catalogue is built.
    item.isConsumeAfterUse = item.item_player_weapon->weaponType == WeaponType::Fruit;
  }
  for (const auto& [id, data] : file["accessories"].Members()) AddAccessory(id, data);
  for (const auto& [id, data] : file["boats"].Members()) Register(Make<ItemBoat>(), id, data);
  for (const auto& [id, data] : file["cosmetics"].Members()) AddCosmetic(id, data);
  for (const auto& [id, data] : file["bundles"].Members()) AddCosmetic(id, data);
}

const ItemBase_SO* ItemCatalogue::Find(std::string_view id) const {
  const auto found = items_.find(id);
  return found != items_.end() ? found->second : nullptr;
}

void ItemCatalogue::Missing(std::string_view id) {
  // Get ends here both for an unknown id and for an item of another kind, as the cast gives null
  // in either case.
  throw LoadError(fmt::format("{}: no fitting item \"{}\"", kFile, id));
}

template <typename Kind>
Kind& ItemCatalogue::Make() {
  // Each item has its own allocation, so pointers to it stay valid while the vector grows.
  return static_cast<Kind&>(*owned_.emplace_back(std::make_unique<Kind>()));
}

void ItemCatalogue::Register(ItemBase_SO& item, const std::string& id, const DataNode& data) {
  data.AllowOnly(
      {"name", "icon", "rarity", "price", "ads_price", "slot", "look", "bonuses", "detail"});
  // All sections share one map, so a bundle cannot take the id of a weapon either.
  if (!items_.emplace(id, &item).second) data.Fail("another item has this id");
  item.unique_item_id = id;
  item.item_name = data["name"].As<std::string>();
  // The icon comes from the current world, not from the constructor's argument, so the world being
  // built has to be the current one.
  item.ui_icon = &World::Current().Get<ui::Sprites>().NamedBy(data["icon"]);
  item.item_rarity =
      ReadEnum<Rarity>(data["rarity"], {"Common", "Uncommon", "Rare", "Legendary"}, 1);
  item.price = ReadPrice(data["price"], item.price);
  item.ads_price = ReadPrice(data["ads_price"], item.ads_price);
}

void ItemCatalogue::AddAccessory(const std::string& id, const DataNode& data) {
  auto& item = Make<ItemAccessory>();
  Register(item, id, data);
  item.accessory.accessoryType = ReadEnum<AccessorySlot>(data["slot"], {"Head", "Coat"});
  for (const DataNode& bonus : data["bonuses"].Items()) {
    item.accessory.stat_bonus_list.push_back(ReadBonus(bonus));
  }
  // The look is owned here but never registered: it has no id of its own and is reached only
  // through its accessory.
  auto& look = Make<ItemCosmetic>();
  ReadLook(data["look"], look);
  item.sub_cosmetic = &look;
}

void ItemCatalogue::AddCosmetic(const std::string& id, const DataNode& data) {
  auto& item = Make<ItemCosmetic>();
  Register(item, id, data);
  item.cosmetic_detail = data["detail"].As<std::string>();
  if (data["look"].exists()) ReadLook(data["look"], item);
}

}  // namespace isles
