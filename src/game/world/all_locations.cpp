/*
 * Turns a quest, or a quest giver's name, into a world position by indexing lists of scene
 * markers, so the order of these lists has to match the quest ids and the giver list.
 */
#include "game/world/all_locations.hpp"

#include "game/quests/quest_npc.hpp"
#include "game/quests/ui_quest.hpp"

namespace isles {

Vec3 AllLocations::GetQuestLocation(QuestID quest) const {
  const std::array targets{pirate_starter_1, pirate_starter_2, jungle_1,         jungle_2,
                           jungle_3,         pirate_village_1, pirate_village_2, pirate_village_3};
  return targets.at(static_cast<int>(quest))->position();
}

Vec3 AllLocations::GetNPCLocation(std::string_view npc_name) const {
  const std::array places{pirate_starter_quest, jungle_quest, pirate_village_quest};
  const auto& givers = npc_list_holder->quest_npcs;
  // Stops at the shorter list, so a fourth giver would have no place and yield the origin.
  for (std::size_t i = 0; i < givers.size() && i < places.size(); ++i) {
    if (givers[i]->npc_name == npc_name) return places[i]->position();
  }
  return Vec3(0.0F);
}

}  // namespace isles
