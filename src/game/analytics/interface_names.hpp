/*
 * Defines the closed sets of buttons, screens, popups and sources that analytics can report, with
 * one NameOf overload for each set to give the text. The enumerators take their values from their
 * order, counting from 0, and those values index the name tables behind NameOf, so reordering an
 * enum without its table changes what is sent.
 */
#pragma once

#include <string_view>

// The enumerators are sent to analytics by name, so their spelling is fixed.
namespace isles {

enum class ButtonName {
  none,
  enemy_click_select,
  quest_extend_arrow,
  quest_detail_scroll_open,
  weapon_1,
  weapon_2,
  weapon_3,
  setting,
  shop,
  cosmetic,
  map,
  character,
  normal_attack,
  skill_1,
  skill_2,
  skill_3,
  dash,
  jump,
  quest_detail_scroll_move,
  quest_detail_scroll_abandon,
  quest_suggest_move,
  npc_quest_mission_choose_1,
  npc_quest_mission_choose_2,
  npc_quest_mission_choose_3,
  npc_quest_accept,
  npc_quest_move,
  npc_quest_abandon,
  cosmetic_rare_select,
  cosmetic_open_detail,
  stat_plus,
  inventory_equip_slot,
  inventory_main_slot,
  inventory_tab_select,
  inventory_detail_equip,
  shop_item_select,
  shop_tab_select,
  boat_shop_item_select,
  setting_music_select,
  setting_sound_select,
  setting_haptic_select,
  setting_policy_select,
  fruit_confirm_yes,
  fruit_confirm_no,
  map_island_select,
  map_travel,
  boat_rotate,
  boat_move,
  boat_in,
  boat_out
};

enum class ScreenName {
  none,
  player_hud,
  quest_scroll,
  npc_quest_detail,
  gem_shop,
  gem_shop_detail,
  inventory,
  inventory_detail,
  cosmetic_inventory,
  npc_shop_item,
  boat_shop,
  setting,
  confirm_eat_fruit,
  map
};

// Scoped like the other enums, so names such as `none` and `cosmetic_inventory` can appear in
// several of them without clashing.
enum class PopupName {
  none,
  quest_detail_scroll,
  quest_suggest,
  npc_quest_mission,
  cosmetic_shop,
  cosmetic_item_detail,
  confirm_new_item,
  character_inventory,
  cosmetic_inventory,
  inventory_item_datail,
  npc_item_shop,
  npc_boat_shop,
  setting_popup,
  fruit_confirm,
  map_popup
};

// Has no `none`: a source is always one of these two.
enum class ShowSource { player_click, auto_show };

// The view points at static text, so callers may keep it without copying.
std::string_view NameOf(ButtonName value);
std::string_view NameOf(ScreenName value);
std::string_view NameOf(PopupName value);
std::string_view NameOf(ShowSource value);

}  // namespace isles
