#pragma once

#include <vector>

namespace isles {
class Quest_Base_SO;
class World;
struct Camp;
}  // namespace isles

namespace isles::playthrough {

class Player;

// A quest, and where it is found.
struct Job {
  const Quest_Base_SO* quest = nullptr;
  const Camp* camp = nullptr;
  int island = 0;
  // Its place among its giver's offers, from 1.
  int offer = 0;
};

// In the order of the story.
std::vector<Job> ListJobs(World& world);
// On its island: takes the quest, hunts until it is done, however many lives that takes, and comes
// back to its giver.
void DoJob(Player& player, const Job& job);

}  // namespace isles::playthrough
