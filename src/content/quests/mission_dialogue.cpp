/*
 * Builds the window in which a quest giver talks and offers quests, and hands its pieces to one
 * MainMissionDialogue. AddMissionDialogue makes the window and that component first, because the
 * helpers fill in the component's fields while they add the speaker, the options, the information
 * box and the line of talk. Clicks go to the dialogue, to small components on the buttons, or to
 * the UI_Quest and the guide that are passed in. The UI_Quest must already hold its player and
 * tracker, since both pointers are taken from it here.
 */
#include <array>

#include "content/quests/quest_builders.hpp"
#include "game/quests/dialogue_buttons.hpp"
#include "game/quests/main_mission_dialogue.hpp"
#include "game/quests/quest_marker.hpp"
#include "game/quests/ui_quest.hpp"

namespace isles {
namespace {

using namespace widgets;

constexpr Vec2 kOptionSize{440.0F, 96.0F};
constexpr float kOptionGap = 6.0F;
// Of the row that holds the options and the information box.
constexpr float kRowHeight = 366.0F;

// The bust is 420 high and the rays are centred 210 above the same edge, so they spread from its
// middle. At 700 across they are wider than the stage, and the mask on the wings cuts them off.
// The speech panel hangs on the stage itself, outside that mask.
void AddSpeaker(Object& body, MainMissionDialogue& dialogue) {
  Object& stage =
      AddPanel(body, "panel_inset", ui::Docked(ui::kTopLeft, {0, -30}, {480, 694})).object();
  Object& wings = AddGroup(stage, "wings", ui::Stretched(6));
  wings.Add<ui::Mask>();
  AddRays(wings, ui::At(ui::kBottom, {0, 210}, Vec2(700)));
  dialogue.npc_icon =
      &AddPicture(wings, "bust_giver_starter", ui::Docked(ui::kBottom, {0, 0}, Vec2(420)));
  Object& speech =
      AddPanel(stage, "panel_parchment", ui::Docked(ui::kTop, {0, -16}, {448, 236})).object();
  dialogue.npc_chat =
      &AddParagraph(speech, "chat", "", ui::Stretched(26, 18, 20, 16), ui::kMiddleLeft);
}

OptionButton* AddOption(Object& list, MainMissionDialogue& dialogue, ButtonName name, float y) {
  const Button button = AddPressable(list, "option", "tab", ui::At(ui::kTop, {0, y}, kOptionSize));
  auto& option = button.object().Add<OptionButton>();
  option.dialogue = &dialogue;
  option.self_image = button.face;
  option.text =
      &AddLabel(button.object(), "title", "", kLargeText, kLight, ui::Stretched(20, 8, 20, 4));

  // The negative lower margin lets the selected plate reach below the button by end_plus_num,
  // while the button itself keeps its size.
  const ui::Placement taller = ui::Stretched(0, -MainMissionDialogue::end_plus_num, 0, 0);
  option.selected = &AddPanel(button.object(), "tab_selected", taller).object();
  option.selected->SetActive(false);
  AddPicture(*option.selected, "icon_scroll", ui::At(ui::kMiddleLeft, {62, 2}, Vec2(88)));
  option.selected_text =
      &AddLabel(*option.selected, "title", "", 48, kInk, ui::Stretched(108, 8, 20, 4));
  button.Track(name, ScreenName::npc_quest_detail).OnClick(&option, &OptionButton::OptionClick);
  return &option;
}

void AddOptions(Object& page, MainMissionDialogue& dialogue) {
  // In the order of the buttons, top to bottom. The array takes its length from
  // kMostQuestsOfAGiver, so raising that needs new names here: missing ones would be zero values
  // and still compile.
  constexpr std::array<ButtonName, kMostQuestsOfAGiver> kNames{
      ButtonName::npc_quest_mission_choose_1, ButtonName::npc_quest_mission_choose_2,
      ButtonName::npc_quest_mission_choose_3};
  Object& list =
      AddPanel(page, "panel_inset", ui::Docked(ui::kTopLeft, {0, 0}, {470, kRowHeight})).object();
  // This is the middle of an option, which comes to -62, -164 and -266 for the three. The last
  // ends at -314, inside the row's 366, but a fourth would end at -416.
  float y = -14 - kOptionSize.y / 2;
  for (const ButtonName name : kNames) {
    dialogue.option_button_list.push_back(AddOption(list, dialogue, name, y));
    y -= kOptionSize.y + kOptionGap;
  }
}

void AddInformation(Object& page, MainMissionDialogue& dialogue) {
  Object& box =
      AddPanel(page, "panel_inset", ui::Docked(ui::kTopRight, {0, 0}, {490, kRowHeight})).object();
  dialogue.information_quest = &box;
  dialogue.normal_font = kLight;
  dialogue.red_font = kBad;
  dialogue.level_require =
      &AddLabel(box, "level", "", 48, kLight, ui::At(ui::kTop, {0, -86}, {440, 70}));
  AddPicture(box, "divider", ui::At(ui::kTop, {0, -160}, {420, 21}));
  const RewardLabels rewards = AddRewards(box, ui::Docked(ui::kBottom, {0, 48}, {450, 126}));
  dialogue.rw_exp = rewards.exp;
  dialogue.rw_gold = rewards.gold;
}

void AddContent(Object& page, MainMissionDialogue& dialogue) {
  // The whole panel is the button. Centred at -470 and 180 high, it starts at -380, which is 14
  // below the row.
  const Button button = AddPressable(page, "talk", "panel_parchment",
                                     ui::At(ui::kTop, {0, -kRowHeight - 104}, {980, 180}));
  dialogue.contentButton = &button.object().Add<ContentButton>();
  // The right margin of 84 keeps long text off the arrow, whose left edge is 46 + 28 = 74 from the
  // side.
  dialogue.contentButton->text =
      &AddParagraph(button.object(), "text", "", ui::Stretched(30, 16, 84, 14), ui::kMiddleLeft);
  AddPicture(button.object(), "icon_right", ui::At(ui::kMiddleRight, {-46, 0}, Vec2(56)));
  button.OnClick(&dialogue, &MainMissionDialogue::SwitchNextContentByContent);
}

}  // namespace

MainMissionDialogue& AddMissionDialogue(const Hud& hud, UI_Quest& quest_hud,
                                        PlayerQuestManager& guide) {
  const Window window = AddWindow(*hud.screens, "mission_dialogue", "", {1592, 860});
  auto& dialogue = window.object->Add<MainMissionDialogue>();
  dialogue.player = quest_hud.player;
  dialogue.black_image = hud.backdrop;
  dialogue.questTracker = quest_hud.questTracker;
  dialogue.npc_name = window.title;
  // One exit component, on the close button, also serves the abandon and move buttons below, so
  // the three close the window in the same way.
  auto& exit = window.close.object().Add<OptionExit>();
  exit.dialogue_object = window.object;
  window.close.OnClick(&exit, &OptionExit::ExitClick);

  AddSpeaker(*window.body, dialogue);
  Object& page = AddGroup(*window.body, "page", ui::Stretched(500, 0, 0, 30));
  AddOptions(page, dialogue);
  AddInformation(page, dialogue);
  AddContent(page, dialogue);

  // This button covers -200 to 200 from the middle, while abandon covers -330 to -30 and move 30
  // to 330. They would overlap if shown together, so the dialogue is given a pointer to each of
  // the three.
  const Button accept = AddButton(page, "accept", Words("quests.accept"), "button_green",
                                  ui::At(ui::kBottom, {0, 54}, {400, 108}), "icon_attack");
  dialogue.confirmButton = &accept.object().Add<ConfirmButton>();
  dialogue.confirmButton->dialogue = &dialogue;
  accept.Track(ButtonName::npc_quest_accept, ScreenName::npc_quest_detail)
      .OnClick(dialogue.confirmButton, &ConfirmButton::ConfirmQuest);
  dialogue.abandonButton = &AddAbandonButton(page, -180)
                                .Track(ButtonName::npc_quest_abandon, ScreenName::npc_quest_detail)
                                .OnClick(&quest_hud, &UI_Quest::AbandonButtonClick)
                                .OnClick(&exit, &OptionExit::ExitClick)
                                .object();
  dialogue.moveButton = &AddMoveButton(page, 180)
                             .Track(ButtonName::npc_quest_move, ScreenName::npc_quest_detail)
                             .OnClick(&exit, &OptionExit::ExitClick)
                             .OnClick(&guide, &PlayerQuestManager::MoveButtonPress)
                             .object();
  return dialogue;
}

}  // namespace isles
