/*
 * Builds the two large scrolls of the quest panel, one with the details of the current quest and
 * one that suggests the next. AddScroll gives both the same paper, rods and close button and hands
 * the moving pieces to the ScrollPopup, after which each builder fills the room inside.
 * AddQuestScrolls gives the finished popups to UI_Quest and to the backdrop.
 */
#include "content/quests/quest_builders.hpp"
#include "game/hud/black_image_click.hpp"
#include "game/quests/quest_marker.hpp"
#include "game/quests/scroll_popups.hpp"
#include "game/quests/ui_quest.hpp"

namespace isles {
namespace {

using namespace widgets;

constexpr Vec2 kPaperSize{1000.0F, 660.0F};

// Dresses `popup` as an open scroll, and returns the room under its title.
Object& AddScroll(ScrollPopup& popup, const Hud& hud, UI_Quest& quest_hud, std::string_view title) {
  Object& scroll = popup.object();
  popup.blackImage = hud.backdrop;
  constexpr float kEdge = kPaperSize.x / 2;
  // The pivot is on the right edge, so that edge stays at x = 500 when the width changes. The
  // paper is centred in the mask and moves with it: at a width of 400 the mask covers 100 to 500,
  // its middle is at 300, and the middle 400 of the paper shows.
  popup.middle_mask = &ui::AddRect(
      scroll, "mask", {ui::kCenter, ui::kCenter, ui::kMiddleRight, {kEdge, 0}, kPaperSize});
  Object& mask = popup.middle_mask->object();
  mask.Add<ui::Mask>();
  Object& paper = AddPanel(mask, "scroll_paper", ui::Centered({0, 0}, kPaperSize)).object();
  Object& ribbon =
      AddPicture(paper, "ribbon_blue", ui::At(ui::kTop, {0, -96}, {560, 120})).object();
  AddLabel(ribbon, "title", title, kTitleText, kLight, ui::Centered({0, 13}, {400, 72}));

  // The rods hang on the scroll and not in the mask, so they stay whole while the paper is cut
  // off. They stand 55 beyond the paper above and below.
  const auto add_rod = [&scroll](float x) {
    return &AddPanel(scroll, "scroll_rod", ui::Centered({x, 0}, {80, kPaperSize.y + 110})).object();
  };
  popup.left = add_rod(-kEdge);
  popup.right = add_rod(kEdge);
  AddCloseButton(paper, ui::At(ui::kTopRight, {-108, -86}, Vec2(104)))
      .OnClick(&quest_hud, &UI_Quest::ClosePopup);
  // The top margin of 156 is the ribbon's lower edge, 96 plus half of 120. What remains is 840 by
  // 456.
  return AddGroup(paper, "inside", ui::Stretched(80, 48, 80, 156));
}

// Both scrolls close through UI_Quest and then start the guide, so they differ just in the name
// that is tracked.
void BindMove(const Button& move, ButtonName name, UI_Quest& quest_hud, PlayerQuestManager& guide) {
  move.Track(name, ScreenName::quest_scroll)
      .OnClick(&quest_hud, &UI_Quest::ClosePopup)
      .OnClick(&guide, &PlayerQuestManager::MoveButtonPress);
}

PopupQuest& AddDetails(const Hud& hud, UI_Quest& quest_hud, PlayerQuestManager& guide) {
  auto& popup = AddGroup(*hud.screens, "quest_scroll").Add<PopupQuest>();
  Object& inside = AddScroll(popup, hud, quest_hud, Words("quests.current"));
  quest_hud.max_text_name =
      &AddLabel(inside, "name", "", kTitleText, kInk, ui::Docked(ui::kTop, {0, -4}, {800, 72}));
  quest_hud.max_text_progress =
      &AddLabel(inside, "progress", "", 60, kGold, ui::Docked(ui::kTop, {0, -78}, {400, 80}));
  AddPicture(inside, "divider", ui::At(ui::kTop, {0, -178}, {600, 30}));
  // The rewards end 318 below the top of the room. The buttons take the lowest 108 of its 456,
  // which leaves 30 between them.
  const RewardLabels rewards = AddRewards(inside, ui::Docked(ui::kTop, {0, -198}, {560, 120}));
  quest_hud.max_text_rw_exp = rewards.exp;
  quest_hud.max_text_rw_gold = rewards.gold;

  AddAbandonButton(inside, -180)
      .Track(ButtonName::quest_detail_scroll_abandon, ScreenName::quest_scroll)
      .OnClick(&quest_hud, &UI_Quest::AbandonButtonClick);
  BindMove(AddMoveButton(inside, 180), ButtonName::quest_detail_scroll_move, quest_hud, guide);
  return popup;
}

PopupQuestSuggest& AddSuggestion(const Hud& hud, UI_Quest& quest_hud, PlayerQuestManager& guide) {
  auto& popup = AddGroup(*hud.screens, "quest_suggestion").Add<PopupQuestSuggest>();
  Object& inside = AddScroll(popup, hud, quest_hud, Words("quests.next"));
  Object& frame = AddPicture(inside, "round_blue", ui::At(ui::kTop, {0, -118}, Vec2(220))).object();
  // The portrait is a starting picture, and the popup holds the pointer through which it can be
  // changed. The rim is added after it and reaches 5 beyond the frame.
  popup.npc_icon = &AddPicture(frame, "portrait_giver_starter", ui::Stretched(24));
  AddPicture(frame, "portrait_rim", ui::Stretched(-5));
  popup.suggest_text =
      &AddLabel(inside, "text", "", kLargeText, kInk, ui::At(ui::kTop, {0, -284}, {840, 70}));
  BindMove(AddMoveButton(inside, 0), ButtonName::quest_suggest_move, quest_hud, guide);
  return popup;
}

}  // namespace

void AddQuestScrolls(const Hud& hud, UI_Quest& quest_hud, PlayerQuestManager& guide) {
  quest_hud.popupQuest = &AddDetails(hud, quest_hud, guide);
  quest_hud.popupQuestSuggest = &AddSuggestion(hud, quest_hud, guide);
  // The popups already point to the backdrop, and here the backdrop learns of them.
  hud.backdrop->maximumQuestPopup = &quest_hud.popupQuest->object();
  hud.backdrop->maximumQuestSuggestPopup = &quest_hud.popupQuestSuggest->object();
}

}  // namespace isles
