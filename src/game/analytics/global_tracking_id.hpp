/*
 * Holds fourteen event names as compile-time constants, one for each channel of AnalyticsChannels.
 * Static constexpr members are implicitly inline, so many source files can include them without a
 * separate definition.
 */
#pragma once

#include <string_view>

namespace isles {

// The names under which the analytics service knows the game's events.
struct GlobalTrackingID {
  static constexpr std::string_view Event_LevelUp = "level_up";
  static constexpr std::string_view Event_QuestCompleted = "quest_completed";
  static constexpr std::string_view Event_CurrencyGain = "currency_gain";
  static constexpr std::string_view Event_CurrencyLose = "currency_lose";
  // The one value that is not spelled like its channel, which is button_click, so names cannot
  // simply be derived from the channels.
  static constexpr std::string_view Event_ButtonClick = "btn_click";
  static constexpr std::string_view Event_ScreenShow = "screen_show";
  static constexpr std::string_view Event_PopupShow = "popup_show";
  static constexpr std::string_view Event_CombatStart = "combat_start";
  static constexpr std::string_view Event_CombatSkill = "combat_skill";
  static constexpr std::string_view Event_CharacterPosition = "character_position";
  static constexpr std::string_view Event_AccessoriesEquipped = "accessories_equipped";
  static constexpr std::string_view Event_SkinChoice = "skin_choice";
  static constexpr std::string_view Event_StatsReset = "stats_reset";
  static constexpr std::string_view Event_StatsBuild = "stats_build";
};

}  // namespace isles
