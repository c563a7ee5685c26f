#pragma once

#include <cstddef>

#include "content/hud/hud.hpp"

// The pieces of `BuildQuests`.
namespace isles {

class MainMissionDialogue;
class PlayerQuestManager;
class QuestIndicatorObject;
class UI_Quest;

// The dialogue has a button, and analytics a name, for this many of a giver's quests.
inline constexpr std::size_t kMostQuestsOfAGiver = 3;

// Fills in the small panel, on the object of `quest_hud`.
void AddMissionPanel(UI_Quest& quest_hud);
QuestIndicatorObject& AddQuestMarker(const Hud& hud);
void AddQuestScrolls(const Hud& hud, UI_Quest& quest_hud, PlayerQuestManager& guide);
MainMissionDialogue& AddMissionDialogue(const Hud& hud, UI_Quest& quest_hud,
                                        PlayerQuestManager& guide);
// One on each island, from data/quest_givers.json, with the quests of data/quests.json.
void AddQuestGivers(UI_Quest& quest_hud, MainMissionDialogue& dialogue);

// What the scrolls and the dialogue share.
struct RewardLabels {
  ui::Text* exp = nullptr;
  ui::Text* gold = nullptr;
};
// A caption over the two rewards, 120 high.
RewardLabels AddRewards(Object& parent, const ui::Placement& place);
// At the foot of `parent`, `x` from its middle.
widgets::Button AddAbandonButton(Object& parent, float x);
widgets::Button AddMoveButton(Object& parent, float x);

}  // namespace isles
