/*
 * Creates the tracker, the UI_Quest and the guide, links them to the player and to each other, and
 * then has the visible parts built. The order matters: the dialogue takes the player and tracker
 * from quest_hud, the scrolls and the dialogue bind buttons to the guide, and the givers need the
 * finished dialogue.
 */
#include "content/quests/quests.hpp"

#include "content/quests/quest_builders.hpp"
#include "game/player/player_character.hpp"
#include "game/quests/quest_marker.hpp"
#include "game/quests/quest_tracker.hpp"
#include "game/quests/ui_quest.hpp"
#include "game/world/all_locations.hpp"

namespace isles {

void BuildQuests(PlayerCharacter& player) {
  World& world = player.world();
  const Hud& hud = world.Get<Hud>();

  auto& tracker = world.AddRoot("quests").Add<QuestTracker>();
  tracker.player_gold_bag = player.playerGoldManager;
  tracker.player_exp_bag = player.playerExpManager;
  tracker.quest_completed_event = &world.Get<AnalyticsChannels>().quest_completed;
  player.questTracker = &tracker;

  auto& quest_hud = hud.quest_place->Add<UI_Quest>();
  quest_hud.player = &player;
  quest_hud.questTracker = &tracker;
  tracker.ui_quest = &quest_hud;
  player.spawn_locats->npc_list_holder = &quest_hud;
  AddMissionPanel(quest_hud);

  auto& guide = player.object().Add<PlayerQuestManager>();
  guide.all_locations = player.spawn_locats;
  guide.quest_tracker = &tracker;
  guide.quest_indicator = &AddQuestMarker(hud);
  // The marker's component sits on the layer that holds the pin, so this is the layer's rectangle
  // and not the pin's.
  guide.canvas = &guide.quest_indicator->object().Get<ui::RectTransform>();

  AddQuestScrolls(hud, quest_hud, guide);
  tracker.main_mission_dialogue = &AddMissionDialogue(hud, quest_hud, guide);
  AddQuestGivers(quest_hud, *tracker.main_mission_dialogue);
}

}  // namespace isles
