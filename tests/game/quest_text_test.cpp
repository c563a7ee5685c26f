/*
 * Checks the text of a kill quest: a single enemy keeps its name, while several get an English
 * plural ending.
 */
#include <gtest/gtest.h>

#include "game/quests/quest.hpp"

namespace isles {
namespace {

TEST(QuestText, NamesSeveralEnemiesInThePlural) {
  // A final y becomes ies only in lower case and after another letter: Pony gives Ponies, PONY
  // gives PONYs, y gives ys.
  const struct {
    const char* name;
    int kills;
    const char* text;
  } cases[] = {{"Monkey", 1, "击败 1 Monkey"}, {"Monkey", 5, "击败 5 Monkeys"},
               {"Pony", 2, "击败 2 Ponies"},   {"PONY", 2, "击败 2 PONYs"},
               {"Box", 2, "击败 2 Boxes"},     {"Boss", 2, "击败 2 Bosses"},
               {"Hero", 2, "击败 2 Heroes"},   {"Witch", 12, "击败 12 Witches"},
               {"y", 2, "击败 2 ys"},          {"", 2, "击败 2 s"}};
  for (const auto& [name, kills, text] : cases) {
    Quest_Kill_Entity_SO quest;
    quest.entity_name = name;
    quest.kill_total_count = kills;
    EXPECT_EQ(quest.GetQuestText(), text);
  }
}

}  // namespace
}  // namespace isles
