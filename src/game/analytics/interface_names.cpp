/*
 * Turns analytics enumerators into the text that is sent for them. Each NameOf overload owns a
 * constant table in which a name's position equals the numeric value of its enumerator, and passes
 * it to Pick, which checks the table's length while compiling and then indexes it. Nothing is
 * searched or allocated, and no state changes between calls. The returned views refer to string
 * literals, so they stay valid for the whole run. A new enumerator needs its name at the same
 * position here, and a new argument for Pick if it comes last.
 */
#include "game/analytics/interface_names.hpp"

#include <array>
#include <cstddef>

namespace isles {
namespace {

// The caller names the highest enumerator as Last, while Count is deduced from the table. Because
// value has the type of Last, a table cannot be indexed with an enumerator of some other enum.
template <auto Last, std::size_t Count>
std::string_view Pick(const std::array<std::string_view, Count>& names, decltype(Last) value) {
  // Only the length is compared: `boat_out` is 48, so its table must hold 49 names. Two swapped
  // names would still compile, and an enumerator added after Last goes unnoticed until Last is
  // moved on to it.
  static_assert(Count == static_cast<std::size_t>(Last) + 1, "every enumerator needs its name");
  // The index is not checked at run time, so value must be a declared enumerator; a larger number
  // cast to the enum would read past the table.
  return names[static_cast<std::size_t>(value)];
}

}  // namespace

std::string_view NameOf(ButtonName value) {
  // Position is the only link to the enum: `none` is 0, `weapon_1` is 4 and `boat_out` is 48. A
  // name inserted in the middle shifts all that follow, so the enum must gain its entry at the
  // same place.
  static constexpr auto kNames = std::to_array<std::string_view>({"none",
                                                                  "enemy_click_select",
                                                                  "quest_extend_arrow",
                                                                  "quest_detail_scroll_open",
                                                                  "weapon_1",
                                                                  "weapon_2",
                                                                  "weapon_3",
                                                                  "setting",
                                                                  "shop",
                                                                  "cosmetic",
                                                                  "map",
                                                                  "character",
                                                                  "normal_attack",
                                                                  "skill_1",
                                                                  "skill_2",
                                                                  "skill_3",
                                                                  "dash",
                                                                  "jump",
                                                                  "quest_detail_scroll_move",
                                                                  "quest_detail_scroll_abandon",
                                                                  "quest_suggest_move",
                                                                  "npc_quest_mission_choose_1",
                                                                  "npc_quest_mission_choose_2",
                                                                  "npc_quest_mission_choose_3",
                                                                  "npc_quest_accept",
                                                                  "npc_quest_move",
                                                                  "npc_quest_abandon",
                                                                  "cosmetic_rare_select",
                                                                  "cosmetic_open_detail",
                                                                  "stat_plus",
                                                                  "inventory_equip_slot",
                                                                  "inventory_main_slot",
                                                                  "inventory_tab_select",
                                                                  "inventory_detail_equip",
                                                                  "shop_item_select",
                                                                  "shop_tab_select",
                                                                  "boat_shop_item_select",
                                                                  "setting_music_select",
                                                                  "setting_sound_select",
                                                                  "setting_haptic_select",
                                                                  "setting_policy_select",
                                                                  "fruit_confirm_yes",
                                                                  "fruit_confirm_no",
                                                                  "map_island_select",
                                                                  "map_travel",
                                                                  "boat_rotate",
                                                                  "boat_move",
                                                                  "boat_in",
                                                                  "boat_out"});
  return Pick<ButtonName::boat_out>(kNames, value);
}

std::string_view NameOf(ScreenName value) {
  // `map` is 13 here but 10 among the buttons, so the tables cannot be shared even where names
  // coincide.
  static constexpr auto kNames = std::to_array<std::string_view>(
      {"none", "player_hud", "quest_scroll", "npc_quest_detail", "gem_shop", "gem_shop_detail",
       "inventory", "inventory_detail", "cosmetic_inventory", "npc_shop_item", "boat_shop",
       "setting", "confirm_eat_fruit", "map"});
  return Pick<ScreenName::map>(kNames, value);
}

std::string_view NameOf(PopupName value) {
  // `cosmetic_inventory` is also a screen name; the enum's type picks the overload, so the two
  // never mix.
  static constexpr auto kNames = std::to_array<std::string_view>(
      {"none", "quest_detail_scroll", "quest_suggest", "npc_quest_mission", "cosmetic_shop",
       "cosmetic_item_detail", "confirm_new_item", "character_inventory", "cosmetic_inventory",
       "inventory_item_datail", "npc_item_shop", "npc_boat_shop", "setting_popup", "fruit_confirm",
       "map_popup"});
  return Pick<PopupName::map_popup>(kNames, value);
}

std::string_view NameOf(ShowSource value) {
  // With no `none` in this enum, value 0 is `player_click`, and the check asks for 1 + 1 = 2
  // names.
  static constexpr auto kNames = std::to_array<std::string_view>({"player_click", "auto_show"});
  return Pick<ShowSource::auto_show>(kNames, value);
}

}  // namespace isles
