/*
 * Fills the small quest panel on the HUD and builds the marker that points the player to a target.
 * The panel is a paper, a rod and an arrow button, and CollapseMission gets the places between
 * which they slide. The labels go to UI_Quest, on whose object the panel is built. A tap on the
 * paper opens the large scroll, and a tap on the arrow goes to CollapseMission.
 */
#include "content/quests/quest_builders.hpp"
#include "game/analytics/track_design.hpp"
#include "game/hud/black_image_click.hpp"
#include "game/hud/loop_effects.hpp"
#include "game/quests/collapse_mission.hpp"
#include "game/quests/quest_marker.hpp"
#include "game/quests/quest_tracker.hpp"
#include "game/quests/ui_quest.hpp"
#include "game/shops/shop_parts.hpp"

namespace isles {
namespace {

using namespace widgets;

// Local x when expanded: the panel's place has its pivot on the screen's left edge.
constexpr float kPaperX = 205.0F;
// The paper's right edge: 205 plus half of its width of 470.
constexpr float kRodX = 440.0F;
// With a width of 84 the button starts at 466, just clear of the rod, which ends at 460.
constexpr float kButtonX = 508.0F;
// How far the paper and its rod slide.
constexpr float kTravel = 420.0F;
// Leaves room for the emblem, which hangs 98 to the left of the button. Collapsed, the rod covers
// 20 - 20 = 0 to 40, the emblem 42 to 154, and the button starts at 154.
constexpr float kCollapsedButtonX = 196.0F;

constexpr ui::Placement FromTheEdge(float x, Vec2 size) {
  return ui::At(ui::kMiddleLeft, {x, 0}, size);
}

// Returns what is written on it.
Object& AddWriting(Object& paper, UI_Quest& quest_hud) {
  Object& writing = AddGroup(paper, "writing", ui::Stretched(50, 12, 30, 12));
  // The quest's name and progress share these two lines with the suggestion's caption and island,
  // so one pair has to be hidden while the other shows.
  const ui::Placement upper = ui::At(ui::kTop, {0, -29}, {390, 50});
  const ui::Placement lower = ui::At(ui::kBottom, {0, 31}, {390, 56});
  quest_hud.min_text_name = &AddLabel(writing, "name", "", 38, kInk, upper);
  quest_hud.min_text_progress = &AddLabel(writing, "progress", "", kLargeText, kGold, lower);

  Object& suggestion = AddGroup(writing, "suggestion");
  AddLabel(suggestion, "caption", Words("quests.suggestion"), kBodyText, kFaintInk, upper);
  Object& row = AddGroup(suggestion, "island", lower);
  AddPicture(row, "quest_mark", ui::Centered({0, 0}, Vec2(48)));
  quest_hud.suggest = &suggestion.Add<BuyButtonText>();
  quest_hud.suggest->text =
      &ui::AddText(row, "name", "", 38, kInk, ui::Centered({0, 0}, {340, 52}));
  quest_hud.suggest->text_size_y = 52.0F;
  // The mark and the name are both placed at the centre, and the row layout is what sets them side
  // by side.
  quest_hud.suggest->horizontalLayoutGroup = &row.Add<ui::RowLayout>();
  return writing;
}

// What stands for the collapsed panel. It lies on the button, and takes fingers for it.
Object& AddEmblem(Object& button, UI_Quest& quest_hud) {
  // As a child of the arrow button the emblem travels with it, and needs no end position of its
  // own.
  Object& emblem = AddPanel(button, "icon_scroll", ui::Centered({-98, 6}, Vec2(112))).object();
  AddLabel(emblem, "caption", Words("quests.title"), kBodyText, kLight,
           ui::At(ui::kBottom, {0, 4}, {120, 46}));
  quest_hud.red_notice =
      &AddPicture(emblem, "icon_notice", ui::At(ui::kTopRight, {-14, -12}, Vec2(52))).object();
  quest_hud.red_notice->Add<BiggerSmallerLoop>();
  return emblem;
}

// The popup's name depends on whether a quest is tracked at the moment of the tap, so it is chosen
// inside the handler and logged before the scroll opens. The handler keeps references to both
// components, which therefore have to live as long as the button.
void BindScrolls(const Button& paper, UI_Quest& quest_hud) {
  auto& track =
      paper.object().Add<TrackDesign>(ButtonName::quest_detail_scroll_open, ScreenName::player_hud);
  track.press_screen_show = ScreenName::quest_scroll;
  paper.OnClick(&quest_hud, [&quest_hud, &track] {
    const bool tracking = quest_hud.questTracker->isTrackingQuest();
    track.press_popup_show = tracking ? PopupName::quest_detail_scroll : PopupName::quest_suggest;
    track.LogEventTrack();
    quest_hud.OpenMaxScroll();
  });
}

}  // namespace

void AddMissionPanel(UI_Quest& quest_hud) {
  Object& place = quest_hud.object();
  // Beside a notch the panel's edge is not the screen's.
  place.Add<ui::Mask>();
  auto& panel = place.Add<CollapseMission>();
  quest_hud.collapseMission = &panel;

  const Button paper =
      AddPressable(place, "paper", "scroll_paper", FromTheEdge(kPaperX, {470, 132}));
  paper.face->border_scale = 0.5F;
  BindScrolls(paper, quest_hud);
  panel.middle = &paper.object();
  panel.scroll_middle_end_pos = kPaperX - kTravel;
  panel.Quest_1 = &AddWriting(paper.object(), quest_hud);

  ui::Image& rod = AddPanel(place, "scroll_rod", FromTheEdge(kRodX, {40, 170}));
  rod.border_scale = 0.42F;
  panel.end = &rod.object();
  panel.end_end_pos = kRodX - kTravel;

  const Button arrow =
      AddIconButton(place, "arrow", "icon_right", "round_wood", FromTheEdge(kButtonX, Vec2(84)));
  arrow.face->hit_margin = 12.0F;
  arrow.Track(ButtonName::quest_extend_arrow, ScreenName::player_hud)
      .OnClick(&panel, &CollapseMission::CollapsePress);
  panel.collapse_btn = &arrow.object();
  // For the arrow the start is the collapsed place and the end the expanded one, the reverse of
  // the paper and the rod, whose end positions are the collapsed ones.
  panel.arrow_start_pos = kCollapsedButtonX;
  panel.arrow_end_pos = kButtonX;
  panel.collapse_btn_image = arrow.icon;
  panel.in_button = ui::GetSprite("icon_left");
  panel.out_button = ui::GetSprite("icon_right");
  panel.Quest_0 = &AddEmblem(arrow.object(), quest_hud);
}

QuestIndicatorObject& AddQuestMarker(const Hud& hud) {
  // Over the controls: at the screen's edges they would hide it.
  Object& layer = AddGroup(*hud.controls, "quest_marker");
  layer.SetActive(false);
  hud.backdrop->questIndicatorObject = &layer;

  // It starts low, which is how a target behind the player reads.
  Object& pin = AddGroup(layer, "pin", ui::Centered({0, -250}, {130, 210}));
  // The bobbing is on the picture and not on the pin, so it does not disturb the place given to
  // the pin, and the distance under it stays still.
  auto& bob =
      AddPicture(pin, "quest_marker", ui::Centered({0, 46}, Vec2(104))).object().Add<MoveUpDown>();
  bob.angle = 90.0F;
  bob.distance = 10.0F;
  // The component belongs on the layer, not on the pin: BuildQuests takes the RectTransform of
  // this object as the guide's canvas.
  auto& marker = layer.Add<QuestIndicatorObject>();
  marker.indicator = &pin.Get<ui::RectTransform>();
  marker.indicator_text =
      &AddLabel(pin, "distance", "", kLargeText, kLight, ui::Centered({0, -28}, {130, 56}));
  return marker;
}

}  // namespace isles
