/*
 * Reads the quest givers from the data files and puts one on each island with its quests and
 * conversation. AddGiver makes the person and a Script component that owns the records, then
 * ReadOffers fills in quests and options, and ReadAdvice adds the pages that carry those options,
 * so the two must run in that order. AddQuestGivers then links each giver to the shared dialogue
 * and lists it in UI_Quest. Data that breaks a rule is reported through the node it came from.
 */
#include <algorithm>
#include <deque>

#include "content/quests/quest_builders.hpp"
#include "content/world/islands.hpp"
#include "content/world/townsfolk.hpp"
#include "engine/assets/assets.hpp"
#include "engine/assets/model.hpp"
#include "engine/assets/named_file.hpp"
#include "game/analytics/track_design.hpp"
#include "game/entity/entity_base.hpp"
#include "game/quests/quest.hpp"
#include "game/quests/quest_npc.hpp"
#include "game/quests/ui_quest.hpp"

namespace isles {
namespace {

// Upper limits for the rows of data/quests.json. A quest needs at least one kill, but a reward may
// be 0.
constexpr int kMostKills = 999;
constexpr int kLargestReward = 9'999'999;

// Owns what one giver's conversation points to.
struct Script final : Component {
  // Options point to quests, pages to each other, and the giver to options and pages. A deque
  // keeps its elements in place when it grows at the end, whereas a vector could move them and
  // leave those pointers dangling.
  std::deque<Quest_Kill_Entity_SO> quests;
  std::deque<Option_SO> options;
  std::deque<Content_SO> pages;
};

// A quest hunts whoever lives in its camp, which is on the giver's island.
Quest_Kill_Entity_SO ReadQuest(Assets& assets, const DataNode& id, const Island& island) {
  Quest_Kill_Entity_SO quest;
  // The position in kQuestNames becomes the QuestID, so the names must stand in the order of the
  // enum.
  quest.quest_id = static_cast<QuestID>(id.IndexIn({kQuestNames.begin(), kQuestNames.end()}));
  const auto camp = std::ranges::find(island.camps, NameOf(quest.quest_id), &Camp::quest);
  // The next line reads through camp, so this relies on Expected not returning.
  if (camp == island.camps.end()) id.Expected("a quest of this giver's island");
  quest.entity_name = assets.Data("data/enemies.json")[camp->enemy]["name"].As<std::string>();

  const DataNode row = assets.Data("data/quests.json")[camp->quest];
  row.AllowOnly({"level", "kills", "exp", "gold"});
  quest.level_required = row["level"].Within(1, EntityBase::MaxLevel);
  quest.kill_total_count = row["kills"].Within(1, kMostKills);
  quest.complete_exp = row["exp"].Within(0, kLargestReward);
  quest.complete_gold = row["gold"].Within(0, kLargestReward);
  return quest;
}

void ReadOffers(const DataNode& offers, const Island& island, QuestNPC& giver, Script& script) {
  const std::vector<DataNode> rows = offers.Items();
  // The upper limit is the number of option buttons in the dialogue. The lower one is needed by
  // front() below.
  if (rows.empty() || rows.size() > kMostQuestsOfAGiver) offers.Expected("one to three quests");
  for (const DataNode& row : rows) {
    row.AllowOnly({"id", "title", "chat", "description"});
    script.quests.push_back(ReadQuest(giver.world().Get<Assets>(), row["id"], island));
    script.options.push_back({.text = row["title"].As<std::string>(),
                              .option_description = row["description"].As<std::string>(),
                              .quest = &script.quests.back()});
    // Options and chats are added in step, so the same index in both lists belongs to the same
    // quest.
    giver.quest_options.push_back(&script.options.back());
    giver.npc_chats.push_back(row["chat"].As<std::string>());
  }
  // The first row's level stands for the giver, so the order of the rows in the data matters.
  giver.npc_lvl_min = script.quests.front().level_required;
}

// A ring of pages, each with the same offers. The conversation opens on the last, under the first
// offer's description, so that a tap turns to the first.
void ReadAdvice(const DataNode& advice, QuestNPC& giver, Script& script) {
  for (const DataNode& line : advice.Items()) {
    script.pages.push_back({.text = line.As<std::string>(), .options = giver.quest_options});
  }
  // Must come before back() below, which needs a page.
  if (script.pages.empty()) advice.Expected("at least one line");
  for (std::size_t i = 0; i < script.pages.size(); ++i) {
    // Linked after the last page is in, when each address is final. Three pages give 0 to 1, 1 to
    // 2 and 2 to 0, and the talk opens on 2; a single page leads to itself.
    script.pages[i].next_content = &script.pages[(i + 1) % script.pages.size()];
  }
  giver.quest_content = &script.pages.back();
}

QuestNPC& AddGiver(const DataNode& data, const Island& island) {
  data.AllowOnly({"name", "model", "quests", "advice"});
  const auto name = data["name"].As<std::string>();
  // One name selects three assets: the model file here, and the bust and portrait sprites below. A
  // new giver model needs both pictures as well.
  const auto model = LoadedName<Model>(island.streamed->world().Get<Assets>(), data["model"],
                                       "models/cast/{}.glb");
  Object& person = AddTownsperson(island, "quest_giver", model, "quest_mark", name);
  auto& track = person.Add<TrackDesign>(ButtonName::none, ScreenName::player_hud);
  track.press_popup_show = PopupName::npc_quest_mission;
  track.press_screen_show = ScreenName::npc_quest_detail;

  auto& giver = person.Add<QuestMainNPC>();
  giver.npc_name = name;
  giver.big_npc_icon = ui::GetSprite("bust_" + model);
  giver.small_npc_icon = ui::GetSprite("portrait_" + model);
  auto& script = person.Add<Script>();
  ReadOffers(data["quests"], island, giver, script);
  ReadAdvice(data["advice"], giver, script);
  return giver;
}

}  // namespace

void AddQuestGivers(UI_Quest& quest_hud, MainMissionDialogue& dialogue) {
  World& world = quest_hud.world();
  const DataNode givers = world.Get<Assets>().Data("data/quest_givers.json");
  for (int order = 0; order < kIslandCount; ++order) {
    // The entry in the file, the island and the IslandLocationName share one index, so their
    // orders must agree. Moving an entry in the file moves that giver to another island.
    QuestNPC& giver = AddGiver(givers.At(order), world.Get<Islands>().all.at(order));
    giver.quest_locat = static_cast<IslandLocationName>(order);
    giver.dialogue_ui = &dialogue;
    quest_hud.quest_npcs.push_back(&giver);
  }
}

}  // namespace isles
