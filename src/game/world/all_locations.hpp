#pragma once

#include <array>
#include <string_view>

#include "engine/scene/component.hpp"

namespace isles {

class IslandDetector;
class UI_Quest;
enum class QuestID;

// Islands go by their order: 0 is Pirate_Starter, 1 Jungle and 2 Pirate_Village.
inline constexpr int kIslandCount = 3;

// The scene's record of the places that quests, the map and the player's spawning refer to.
class AllLocations final : public Component {
 public:
  // Lists the quest givers in island order.
  UI_Quest* npc_list_holder = nullptr;

  // The target of each quest.
  Transform* pirate_starter_1 = nullptr;
  Transform* pirate_starter_2 = nullptr;
  Transform* jungle_1 = nullptr;
  Transform* jungle_2 = nullptr;
  Transform* jungle_3 = nullptr;
  Transform* pirate_village_1 = nullptr;
  Transform* pirate_village_2 = nullptr;
  Transform* pirate_village_3 = nullptr;

  // Where the quest givers stand.
  Transform* pirate_starter_quest = nullptr;
  Transform* jungle_quest = nullptr;
  Transform* pirate_village_quest = nullptr;

  Transform* spawn_island_1 = nullptr;
  Transform* spawn_island_2 = nullptr;
  Transform* spawn_island_3 = nullptr;

  std::array<IslandDetector*, kIslandCount> island_collider_detectors{};

  Vec3 GetQuestLocation(QuestID quest) const;
  // Where the quest giver of that name stands; the origin when there is none.
  Vec3 GetNPCLocation(std::string_view npc_name) const;
};

}  // namespace isles
