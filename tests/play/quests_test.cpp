/*
 * Plays the quests from the giver's dialogue to the reward, and checks the panel, the marker and
 * the backdrop that go with them. Most tests take a quest by touch through Accept, kill its
 * enemies with Kill, and compare State, the visible labels and the analytics with the quest's own
 * data. Some change the quest through QuestTracker directly, to hit a chosen moment of the panel's
 * slide. Islands and options count from zero here, and a change of quest needs kReplaySeconds
 * before the panel can be read at rest.
 */
#include <fmt/format.h>

#include "engine/input/screen.hpp"
#include "engine/ui/text.hpp"
#include "game/combat/enemies/enemy_base.hpp"
#include "game/hub/game_manager.hpp"
#include "game/hud/black_image_click.hpp"
#include "game/player/player_character.hpp"
#include "game/quests/collapse_mission.hpp"
#include "game/quests/main_mission_dialogue.hpp"
#include "game/quests/quest.hpp"
#include "game/quests/quest_marker.hpp"
#include "game/quests/quest_npc.hpp"
#include "game/quests/quest_tracker.hpp"
#include "game/quests/ui_quest.hpp"
#include "game/world/all_locations.hpp"
#include "play/spending_test.hpp"

namespace isles {
namespace {

// Long enough for the panel to slide out and in again after a change of quest.
constexpr float kReplaySeconds = 1.0F;

class QuestTest : public SpendingTest {
 protected:
  void SetUp() override {
    StartWith(0);
    // Reaching certain levels brings up the rating prompt, which would cover the quest screens; a
    // game marked as rated does not ask.
    DontDestroyGameManager::instance->isRated = true;
  }

  PlayerCharacter& player() { return The<PlayerCharacter>(); }
  const QuestNPC& Giver(int island) { return *The<UI_Quest>().quest_npcs.at(island); }
  const Quest_Base_SO& Offer(int island, int option) {
    return *Giver(island).quest_options.at(option)->quest;
  }
  // Writes the level alone: no experience is added, and current values stay as they are until
  // UpdateCurrentValue is called.
  void SetLevel(int level) { player()._levelCurrent = level; }

  // The controls count from one, so option 1 presses npc_quest_mission_choose_2.
  void Choose(int option) { Press(fmt::format("npc_quest_mission_choose_{}", option + 1)); }
  void Accept(int island, int option) {
    Visit("quest_giver", island);
    Choose(option);
    Press("npc_quest_accept");
    game().StepSeconds(kReplaySeconds);
  }

  // The nearest that is alive, of that name.
  EnemyBase* Nearest(std::string_view name) {
    const Vec3 here = player().transform().position();
    EnemyBase* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (EnemyBase* enemy : world().FindAll<EnemyBase>()) {
      // Enemies that are switched off or at zero health stay in the scene, so they are passed over
      // here; if no other has the name, the result is null.
      if (!enemy->object().active() || enemy->CurrentHP() <= 0) continue;
      const float distance = glm::distance(enemy->transform().position(), here);
      if (enemy->Entity_Name != name || distance >= least) continue;
      nearest = enemy;
      least = distance;
    }
    return nearest;
  }
  // Waits for one to come back, if need be.
  void Kill(std::string_view name) {
    ASSERT_TRUE(game().StepUntil([&] { return Nearest(name) != nullptr; }, 10.0F)) << name;
    EnemyBase& enemy = *Nearest(name);
    // Taking off the full MaxHP is enough whatever health is left, and naming the player as the
    // source lets the kill count for the quest.
    enemy.ChangeCurrentHP(&player(), -enemy.MaxHP());
    // Gives the game two frames to count the kill before the caller reads the quest.
    game().Step(2);
  }
  // Reads the quest that is held now, so it needs one: call it before the last kill, not after.
  const std::string& Quarry() {
    return The<QuestTracker>().current_player_quest_kill_entity()->entity_name;
  }

  bool MarkerShown() { return The<QuestIndicatorObject>().object().active(); }
  Rect MarkerArea() { return The<QuestIndicatorObject>().indicator->ScreenRect(); }
  bool BackdropUp() { return The<BlackImageClick>().object().active(); }
  // Steers by nothing but where the marker is on the screen.
  bool FollowMarker() {
    // The marker's place across the screen becomes the sideways push, while the forward push stays
    // at 1. A marker in the middle (0.5) gives (0, 1), straight ahead; one at three quarters
    // (0.75) gives (0.5, 1), which is scaled to about (0.38, 0.76). The marker going out is what
    // counts as arrival.
    const auto arrived = [this] {
      const float across = MarkerArea().center().x / world().Get<Screen>().size().x;
      fingers().PushStick(glm::normalize(Vec2((across - 0.5F) * 2.0F, 1.0F)) * 0.85F);
      return !MarkerShown();
    };
    const bool found = game().StepUntil(arrived, 30.0F);
    fingers().ReleaseStick();
    return found;
  }
};

TEST_F(QuestTest, ANewPlayerIsLedToTheFirstQuestFightsItOutAndIsPaid) {
  Press("quest_extend_arrow");
  Press("quest_detail_scroll_open");
  EXPECT_TRUE(Shows(fmt::format("找到\"{}\" 于\"Pirate Starter\"", Giver(0).npc_name)));
  Press("quest_suggest_move");
  ASSERT_TRUE(MarkerShown());
  ASSERT_TRUE(FollowMarker());
  // The marker has just gone out, so the player's distance now shows how near counts as arrived.
  EXPECT_LE(glm::distance(State().player.position, Giver(0).transform().position()), 8.1F);

  Visit("quest_giver");
  EXPECT_TRUE(Shows(Giver(0).npc_chats[0]));
  EXPECT_EQ(Last("popup_show", "name"), "npc_quest_mission");
  Press("npc_quest_accept");
  ASSERT_TRUE(State().quest);
  const int total = State().quest->total;
  EXPECT_FALSE(BackdropUp());
  EXPECT_TRUE(Shows(fmt::format("击败 {} Swabbies", total)));
  EXPECT_TRUE(Shows(fmt::format("0/{}", total)));

  Press("quest_detail_scroll_open");
  Press("quest_detail_scroll_move");
  ASSERT_TRUE(FollowMarker());
  EXPECT_LE(
      glm::distance(State().player.position, The<AllLocations>().pirate_starter_1->position()),
      8.1F);

  // At a quarter of a second a blow, the fight has about 100 seconds of game time; it ends as soon
  // as the quest is gone.
  for (int blow = 0; blow < 400 && State().quest; ++blow) {
    // This is no test of survival.
    player().ChangeCurrentHP(&player(), player().MaxHP());
    // There may be none alive for a while, and then the loop just lets time pass until one comes
    // back.
    if (const EnemyBase* enemy = Nearest("Swabbie")) {
      const Vec3 away = enemy->transform().position() - player().transform().position();
      // Within two units the stick is left alone, so that the player stands and strikes instead of
      // running past.
      if (glm::length(away) > 2.0F) fingers().SteerAlong(away);
    }
    game().StepSeconds(0.25F);
    fingers().ReleaseStick();
    fingers().Tap("normal_attack");
  }
  ASSERT_FALSE(State().quest);
  ASSERT_EQ(Events("quest_completed").size(), 1U);
  EXPECT_EQ(Last("quest_completed", "reason"), "player_kill_all_enemies");
  // The panel must finish its replay before it shows the next suggestion in place of the finished
  // quest.
  game().StepSeconds(kReplaySeconds);
  EXPECT_TRUE(Shows("\"Pirate Starter\""));
  EXPECT_FALSE(Shows("Swabbies"));
}

TEST_F(QuestTest, EveryQuestOpensAtItsLevelAndPaysForItsOwnEnemies) {
  // Counts quests across all islands, and must run in step with kQuestNames and with the order
  // that analytics report.
  int order = 0;
  for (int island = 0; island < kIslandCount; ++island) {
    for (int option = 0; option < std::ssize(Giver(island).quest_options); ++option, ++order) {
      SCOPED_TRACE(kQuestNames.at(order));
      const Quest_Base_SO& quest = Offer(island, option);
      SetLevel(quest.level_required);
      Accept(island, option);
      ASSERT_TRUE(State().quest);
      const int total = State().quest->total;
      // Starts at 1 to leave one enemy over: a quest for 10 takes 9 kills here, and the panel must
      // then read 9/10.
      for (int kills = 1; kills < total; ++kills) Kill(Quarry());
      EXPECT_TRUE(Shows(fmt::format("{}/{}", total - 1, total)));

      // The last enemy carries nothing, so that what comes is the reward.
      ASSERT_TRUE(game().StepUntil([this] { return Nearest(Quarry()) != nullptr; }, 10.0F));
      Nearest(Quarry())->SetEnemyStat({.hp = 1});
      // Both changes come before the reading below, so that neither enters the differences in gold
      // and experience.
      SetLevel(EntityBase::MaxLevel / 2);
      player().UpdateCurrentValue();
      const app::GameState::Player before = State().player;
      Kill(Quarry());
      EXPECT_FALSE(State().quest);
      EXPECT_EQ(Gold() - before.gold, quest.complete_gold);
      EXPECT_EQ(State().player.exp - before.exp, quest.complete_exp);
      EXPECT_EQ(Last("quest_completed", "name"), kQuestNames.at(order));
      EXPECT_EQ(Events("quest_completed").back()["order"].As<int>(), order);
    }
  }
  // Catches a name without a quest; a quest without a name would already have thrown at
  // kQuestNames.at.
  EXPECT_EQ(order, std::ssize(kQuestNames));
}

TEST_F(QuestTest, TheDialogueOffersOnlyWhatCanBeDoneAndAnAbandonedQuestPaysNothing) {
  const MainMissionDialogue& dialogue = The<MainMissionDialogue>();
  // One level short of this the option can still be opened and read, but not accepted.
  const int level = Offer(0, 1).level_required;
  SetLevel(level - 1);
  Visit("quest_giver");
  EXPECT_FALSE(CanPress("npc_quest_mission_choose_3"));
  Choose(1);
  EXPECT_TRUE(Shows(fmt::format("需要等级：{}", level)));
  EXPECT_TRUE(Shows(Giver(0).npc_chats[1]));
  EXPECT_EQ(dialogue.level_require->style().color, dialogue.red_font.color);
  EXPECT_FALSE(CanPress("npc_quest_accept"));
  Press("close");

  SetLevel(level);
  Accept(0, 1);
  Kill("Swabbie");
  // This quest asks for another enemy, so a Swabbie must not count.
  EXPECT_EQ(State().quest.value().kills, 0);
  Kill(Quarry());
  EXPECT_EQ(State().quest.value().kills, 1);

  Visit("quest_giver");
  // With a quest in hand and no option chosen yet, the dialogue has nothing to accept, abandon or
  // go to.
  for (const auto* name : {"npc_quest_accept", "npc_quest_abandon", "npc_quest_move"}) {
    EXPECT_FALSE(CanPress(name)) << name;
  }
  Choose(1);
  Press("npc_quest_move");
  EXPECT_TRUE(MarkerShown());

  // Read after the kills above, so that the check at the end covers only the two ways of
  // abandoning.
  const int gold = Gold();
  Visit("quest_giver");
  Choose(1);
  Press("npc_quest_abandon");
  EXPECT_FALSE(State().quest);
  EXPECT_FALSE(BackdropUp());

  Accept(0, 1);
  // The kill made before the quest was abandoned is not carried over.
  EXPECT_EQ(State().quest.value().kills, 0);
  Press("quest_detail_scroll_open");
  Press("quest_detail_scroll_abandon");
  EXPECT_FALSE(State().quest);
  EXPECT_FALSE(BackdropUp());
  EXPECT_EQ(Gold(), gold);
  EXPECT_THAT(Events("quest_completed"), testing::IsEmpty());
}

TEST_F(QuestTest, AnOptionMayLeadToAPageOnWhichTheQuestIsTaken) {
  // The giver's list will point at ask, and ask at offer, so both must stay in scope while the
  // dialogue is used.
  const Content_SO offer{.text = "the offer", .options = {Giver(0).quest_options[0]}};
  const Option_SO ask{.text = "ask", .quest = &Offer(0, 0), .next_content = &offer};
  const std::string advice = Giver(0).quest_content->next_content->text;
  Visit("quest_giver");
  Press("talk");
  EXPECT_TRUE(Shows(advice));
  Press("close");

  The<QuestNPC>().quest_options = {&ask, &ask};
  Visit("quest_giver");
  // Accepting this option turns to its next page instead of giving the quest. That page has a
  // single option, so the second one, still selected, must not linger.
  Choose(1);
  Press("npc_quest_accept");
  EXPECT_TRUE(Shows("the offer"));
  EXPECT_FALSE(State().quest);
  // The option that was selected is gone.
  EXPECT_FALSE(CanPress("npc_quest_mission_choose_2"));
  EXPECT_FALSE(CanPress("npc_quest_accept"));
  Choose(0);
  Press("npc_quest_accept");
  EXPECT_TRUE(State().quest);
}

TEST_F(QuestTest, TheSuggestionIsTheOneThatThePanelMadeWhenItLastExpanded) {
  Press("quest_extend_arrow");
  // The panel is already expanded, so the new level must not alter the suggestion that it shows.
  SetLevel(Giver(1).npc_lvl_min);
  Press("quest_detail_scroll_open");
  EXPECT_TRUE(Shows(fmt::format("找到\"{}\" 于\"Pirate Starter\"", Giver(0).npc_name)));
  Press("quest_suggest_move");
  // About 7.1 units from the giver, which is near enough to count as arrived.
  game().PlacePlayer(Giver(0).transform().position() + Vec3(0, 1, -7));
  game().Step(3);
  EXPECT_FALSE(MarkerShown()) << "arrived at the first giver";

  // The move button collapsed the panel; expanding it again suggests afresh.
  Press("quest_extend_arrow");
  EXPECT_TRUE(Shows("\"Jungle\""));
}

TEST_F(QuestTest, TheMarkerKeepsToTheScreenAndCountsDownToTheGiverForThePlayersLevel) {
  // One level below the third giver's minimum, so the second giver is the one to suggest.
  SetLevel(Giver(2).npc_lvl_min - 1);
  Press("quest_extend_arrow");
  Press("quest_detail_scroll_open");
  EXPECT_TRUE(Shows(fmt::format("找到\"{}\" 于\"Jungle\"", Giver(1).npc_name)));
  Press("quest_suggest_move");

  const Vec3 giver = Giver(1).transform().position();
  const auto look_from = [&](const Vec3& offset) {
    game().PlacePlayer(giver + offset);
    game().Step(3);
  };
  look_from({0, 10, -40});
  EXPECT_TRUE(Shows("11m"));
  Press("setting");
  EXPECT_FALSE(MarkerShown());
  Press("close");
  EXPECT_TRUE(MarkerShown());

  look_from({90, 10, -20});
  game().StepSeconds(1.0F);
  // The giver is far off to the left, so the marker rests with its left side on the screen's edge.
  EXPECT_NEAR(MarkerArea().min.x, 0.0F, 1.0F);
  // Arriving while a screen is up: the marker that the backdrop hid does not come back.
  Press("setting");
  look_from({0, 1, -7});
  Press("close");
  EXPECT_FALSE(MarkerShown());
}

TEST_F(QuestTest, ThePanelIgnoresAPressWhileItSlidesButNeverMissesAChangeOfQuest) {
  fingers().Tap("quest_extend_arrow");
  // The tap must find the control, yet do nothing: if it counted, it would collapse the panel and
  // the label below would be missing.
  ASSERT_TRUE(fingers().Tap("quest_extend_arrow"));
  game().StepSeconds(kReplaySeconds);
  ASSERT_TRUE(Shows("\"Pirate Starter\""));

  // A second change, at any moment of the replay of the first.
  for (int frames = 1; frames < 55; frames += 3) {
    SCOPED_TRACE(frames);
    The<QuestTracker>().AbandonCurrentQuest();
    game().Step(frames);
    The<QuestTracker>().SetQuestToPlayer(Offer(0, 0));
    game().StepSeconds(kReplaySeconds);
    EXPECT_TRUE(CanPress("quest_detail_scroll_open", "Swabbies"));
  }
  Press("quest_extend_arrow");
  EXPECT_FALSE(Shows("Swabbies"));
}

TEST_F(QuestTest, AChangeOfQuestLetsTheReplayOfTheOneBeforeIt) {
  const CollapseMission& panel = The<CollapseMission>();
  Press("quest_extend_arrow");
  game().StepSeconds(kReplaySeconds);
  The<QuestTracker>().SetQuestToPlayer(Offer(0, 0));
  // Slid out, and about to slide in again.
  game().StepSeconds(0.4F);
  ASSERT_FALSE(panel.Quest_1->active());
  The<QuestTracker>().AbandonCurrentQuest();
  // Half a second after the first change its slide in has begun, although a second change came in
  // between; the panel would still be hidden if that change had cut the first replay short.
  game().StepSeconds(0.1F);
  EXPECT_TRUE(panel.Quest_1->active());
  game().StepSeconds(kReplaySeconds);
  EXPECT_TRUE(panel.Quest_1->active());
  EXPECT_TRUE(Shows("\"Pirate Starter\""));
}

TEST_F(QuestTest, FinishingAQuestClosesItsScrollAndLeavesAnotherScreenItsBackdrop) {
  // The flag says whether the opened screen outlives the quest: the quest's own scroll closes and
  // takes the backdrop with it, while the settings keep both.
  for (const auto& [opener, stays] :
       {std::pair{"quest_detail_scroll_open", false}, std::pair{"setting", true}}) {
    Accept(0, 0);
    Press(opener);
    ASSERT_TRUE(BackdropUp());
    The<QuestTracker>().CompleteCurrentQuest(QuestCompleteReason::player_kill_all_enemies);
    EXPECT_EQ(BackdropUp(), stays) << opener;
    EXPECT_EQ(CanPress("close"), stays) << opener;
  }
}

}  // namespace
}  // namespace isles
