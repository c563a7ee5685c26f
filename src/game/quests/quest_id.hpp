#pragma once

#include <array>
#include <string_view>

namespace isles {

// One for each kind of enemy. Analytics gets them by name, so their spelling is fixed.
enum class QuestID {
  pirate_starter_1,
  pirate_starter_2,
  jungle_1,
  jungle_2,
  jungle_3,
  pirate_village_1,
  pirate_village_2,
  pirate_village_3,
};

inline constexpr std::array<std::string_view, 8> kQuestNames{
    "pirate_starter_1", "pirate_starter_2", "jungle_1",         "jungle_2",
    "jungle_3",         "pirate_village_1", "pirate_village_2", "pirate_village_3"};

constexpr std::string_view NameOf(QuestID id) { return kQuestNames.at(static_cast<int>(id)); }

}  // namespace isles
