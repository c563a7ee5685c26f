/*
 * Makes the reward labels and the abandon and move buttons that the scrolls and the dialogue
 * share. The buttons come without handlers, and the caller adds tracking and clicks.
 */
#include "content/quests/quest_builders.hpp"

namespace isles {
namespace {

using namespace widgets;

// The height of 54 is half of 108, so the button stands on the parent's lower edge. Placed at -180
// and 180, two of them leave a gap of 60.
constexpr ui::Placement AtTheFoot(float x) { return ui::At(ui::kBottom, {x, 54}, {300, 108}); }

}  // namespace

RewardLabels AddRewards(Object& parent, const ui::Placement& place) {
  Object& rewards = AddGroup(parent, "rewards", place);
  AddLabel(rewards, "caption", Words("quests.rewards"), kBodyText, kFaintInk,
           ui::Docked(ui::kTop, {0, 0}, {300, 46}));
  const auto add = [&rewards](std::string_view icon, float anchor, const ui::TextStyle& style) {
    return &AddPriceTag(rewards, icon, "0", ui::At({anchor, 0.0F}, {0, 32}, {220, 64}))
                .label->SetStyle(style);
  };
  return {add("icon_exp", 0.25F, kGood), add("icon_coin", 0.75F, kGold)};
}

Button AddAbandonButton(Object& parent, float x) {
  return AddButton(parent, "abandon", Words("quests.abandon"), "button_red", AtTheFoot(x),
                   "icon_cross");
}

Button AddMoveButton(Object& parent, float x) {
  return AddButton(parent, "move", Words("quests.move"), "button_green", AtTheFoot(x),
                   "quest_marker");
}

}  // namespace isles
