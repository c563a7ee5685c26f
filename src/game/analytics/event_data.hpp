/*
 * Defines the payloads of the game's analytics events, and a struct with one channel for each. The
 * records are plain values that check nothing: numbers start at 0 and strings empty, so a field
 * that a raiser leaves out reads as that default. Record, kind and channel go together, and a new
 * event needs all three.
 */
#pragma once

#include <string>

#include "tavrin/events/game_event.hpp"
#include "tavrin/events/kind.hpp"

// What the game tells analytics. A raiser fills one of these records and raises it on the channel
// of its kind, which AnalyticsChannels owns.
namespace isles {

struct EventDataLevelUp {
  int level = 0;
};

struct EventDataQuestCompleted {
  int order = 0;
  std::string name;
  std::string reason;
};

struct EventDataCurrencyGain {
  int amount = 0;
  std::string name;
  std::string reason;
};

// The direction lies in the type and not in the sign: losing 30 is an amount of 30 here, not -30.
struct EventDataCurrencyLose {
  int amount = 0;  // The size of the change: positive.
  std::string name;
  std::string reason;
};

struct EventDataButtonClick {
  std::string name;
  std::string screen;
  std::string source;
};

struct EventDataScreenShow {
  std::string name;
  std::string source;
};

struct EventDataPopupShow {
  std::string name;
  std::string source;
};

struct EventDataCombatStart {
  int level = 0;
  int combat_id = 0;
};

// Unlike a currency loss, a hit carries its sign: 12 HP of damage is -12. EventDataCombatStart has
// a `combat_id` too.
struct EventDataCombatSkill {
  int level = 0;  // Of the entity that was hit.
  int combat_id = 0;
  std::string source;
  std::string destination;
  std::string type;       // The name of the skill.
  int damage_amount = 0;  // The change of HP: negative for damage.
  int elapsed_time = 0;
};

// Whole numbers, so fractional coordinates lose their fraction on the way in.
struct EventDataCharacterPosition {
  int x = 0;
  int y = 0;
  int z = 0;
};

// One string and no separator laid down, so raiser and reader must agree on how several names are
// joined.
struct EventDataAccessoriesEquipped {
  std::string accessories;
};

struct EventDataSkinChoice {
  std::string skins;
};

struct EventDataStatsReset {
  int level = 0;
};

// Carries the numbers without saying which of them changed; EventDataStatsReset has the level
// alone.
struct EventDataStatsBuild {
  int level = 0;
  int melee = 0;
  int defense = 0;
  int sword = 0;
  int zarn_fruit = 0;
};

// The name is given twice, and the channel types below are that name followed by GameEvent.
TAVRIN_DECLARE_KIND(EventDataLevelUp, EventDataLevelUp);
TAVRIN_DECLARE_KIND(EventDataQuestCompleted, EventDataQuestCompleted);
TAVRIN_DECLARE_KIND(EventDataCurrencyGain, EventDataCurrencyGain);
TAVRIN_DECLARE_KIND(EventDataCurrencyLose, EventDataCurrencyLose);
TAVRIN_DECLARE_KIND(EventDataButtonClick, EventDataButtonClick);
TAVRIN_DECLARE_KIND(EventDataScreenShow, EventDataScreenShow);
TAVRIN_DECLARE_KIND(EventDataPopupShow, EventDataPopupShow);
TAVRIN_DECLARE_KIND(EventDataCombatStart, EventDataCombatStart);
TAVRIN_DECLARE_KIND(EventDataCombatSkill, EventDataCombatSkill);
TAVRIN_DECLARE_KIND(EventDataCharacterPosition, EventDataCharacterPosition);
TAVRIN_DECLARE_KIND(EventDataAccessoriesEquipped, EventDataAccessoriesEquipped);
TAVRIN_DECLARE_KIND(EventDataSkinChoice, EventDataSkinChoice);
TAVRIN_DECLARE_KIND(EventDataStatsReset, EventDataStatsReset);
TAVRIN_DECLARE_KIND(EventDataStatsBuild, EventDataStatsBuild);

// The channels of one run, reached as `world.Get<AnalyticsChannels>()`.
struct AnalyticsChannels {
  EventDataLevelUpGameEvent level_up;
  EventDataQuestCompletedGameEvent quest_completed;
  EventDataCurrencyGainGameEvent currency_gain;
  EventDataCurrencyLoseGameEvent currency_lose;
  EventDataButtonClickGameEvent button_click;
  EventDataScreenShowGameEvent screen_show;
  EventDataPopupShowGameEvent popup_show;
  EventDataCombatStartGameEvent combat_start;
  EventDataCombatSkillGameEvent combat_skill;
  EventDataCharacterPositionGameEvent character_position;
  EventDataAccessoriesEquippedGameEvent accessories_equipped;
  EventDataSkinChoiceGameEvent skin_choice;
  EventDataStatsResetGameEvent stats_reset;
  EventDataStatsBuildGameEvent stats_build;
};

}  // namespace isles
