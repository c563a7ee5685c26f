/*
 * Builds the reward card and the rating prompt, both hidden, and hands each to the object that
 * opens it. The presses go to `PopupInter` and `RatingManager`, which sit on the popups
 * themselves. `BuildHud` must have run, since both hang in layers of the `Hud`, and the player
 * must already have its gold manager.
 */
#include "content/hud/popup_screens.hpp"

#include "content/hud/hud.hpp"
#include "engine/scene/world.hpp"
#include "game/globals/global_variables.hpp"
#include "game/hub/game_manager.hpp"
#include "game/hud/loop_effects.hpp"
#include "game/hud/popups.hpp"
#include "game/player/player_character.hpp"

namespace isles {
namespace {

using namespace widgets;

// On the HUD itself, so that the backdrop of any screen covers it. The tutorials hide its parent.
Object& AddRewardPopup(const Hud& hud, PlayerGoldManager& wallet) {
  // This group stays active and only the card is switched, so hiding the group's parent leaves the
  // card's own state untouched.
  Object& overlay = AddGroup(*hud.below_banner, "offers");
  Object& card =
      AddPanel(overlay, "panel_wood", ui::At(ui::kTop, {-10, -176}, {620, 240})).object();
  card.name = "reward_popup";
  card.SetActive(false);
  auto& popup = card.Add<PopupInter>();
  popup.goldManager = &wallet;

  const ui::Placement prize = ui::At(ui::kMiddleLeft, {124, 6}, Vec2(170));
  // The rays share the chest's centre and are added before it, so they spread out behind it: 290
  // wide against 170.
  AddRays(card, ui::At(ui::kMiddleLeft, prize.position, Vec2(290)));
  AddPicture(card, "icon_chest", prize).object().Add<BiggerSmallerLoop>().scaleFactor = 1.1F;
  // Written from the constant in `PopupInter`, so the offer shown follows a change of the reward.
  AddPriceTag(card, "icon_coin", "+" + GlobalVariables::FormatNumberWithCommas(PopupInter::kReward),
              ui::Centered({96, 54}, {340, 76}))
      .label->SetStyle(kGold);
  AddButton(card, "reward", Words("popups.watch"), "button_green",
            ui::Centered({96, -42}, {340, 104}), "icon_ad")
      .OnClick(&popup, &PopupInter::RewardClick);
  AddCloseButton(card, ui::At(ui::kTopRight, {-16, -16}, Vec2(kThumb)))
      .OnClick(&popup, &PopupInter::ClosePopup);
  return card;
}

// `order` counts from 0, the object's name from 1. The middle star stands at x 0: if `kStars` were
// 5, the middle would be 2 and the centres would run from -240 to 240 in steps of 120. An even
// number would sit off centre.
RatingStarButton* AddStar(Object& body, RatingManager& prompt, int order, std::string_view sprite) {
  constexpr int kMiddleStar = RatingManager::kStars / 2;
  const Vec2 centre{static_cast<float>(order - kMiddleStar) * 120, 10};
  const Button button = AddPressable(body, "star_" + std::to_string(order + 1), sprite,
                                     ui::Centered(centre, Vec2(120)));
  auto& star = button.object().Add<RatingStarButton>();
  star.ratingManager = &prompt;
  star.order = order;
  button.OnClick(&star, &RatingStarButton::ButtonPress);
  return &star;
}

Object& AddRatingPrompt(const Hud& hud) {
  const Window window =
      AddWindow(*hud.controls, "rating", Words("popups.rating_title"), {760, 520});
  Object& body = *window.body;
  window.object->SetActive(false);
  auto& prompt = window.object->Add<RatingManager>();
  window.close.OnClick(&prompt, &RatingManager::LaterPress);

  AddParagraph(body, "question", Words("popups.rating_question"),
               ui::Docked(ui::kTop, {0, -24}, {620, 92}), ui::kCenter);
  // Each place holds a grey star with a yellow one over it. Both carry the same order, so a press
  // counts the same whichever of them is showing.
  for (int order = 0; order < RatingManager::kStars; ++order) {
    prompt.grey_stars[order] = AddStar(body, prompt, order, "icon_star_grey");
    prompt.yellow_stars[order] = AddStar(body, prompt, order, "icon_star");
  }
  // Both buttons use this one placement, so they cover each other when both are active; the prompt
  // holds both objects to switch them.
  const ui::Placement foot = ui::At(ui::kBottom, {0, 58}, {320, 108});
  prompt.later = &AddButton(body, "later", Words("popups.later"), "button_blue", foot)
                      .OnClick(&prompt, &RatingManager::LaterPress)
                      .object();
  prompt.submit = &AddButton(body, "submit", Words("popups.submit"), "button_green", foot)
                       .OnClick(&prompt, &RatingManager::SubmitPress)
                       .object();
  return *window.object;
}

}  // namespace

void BuildPopups(World& world, DontDestroyGameManager& hub, PlayerCharacter& player) {
  const Hud& hud = world.Get<Hud>();
  hub.popup_inter = &AddRewardPopup(hud, *player.playerGoldManager);
  player.rating_tab = &AddRatingPrompt(hud);
}

}  // namespace isles
