/*
 * Plays the opening of a scroll. Creation records the layout as built, which is the open one, and
 * derives the closed one from it. Each opening snaps to the closed layout, then tweens the rods
 * and the mask to their open places while the mask's width follows its own movement. Closing is
 * immediate.
 */
#include "game/quests/scroll_popups.hpp"

#include <utility>

#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/hud/black_image_click.hpp"

namespace isles {
namespace {

constexpr float kUnrollSeconds = 0.3F;
constexpr float kClosedLeftRodX = 20.0F;
constexpr float kClosedRightRodX = 19.0F;

Tween Roll(Object& piece, float x) {
  return tween::LocalX(piece, x, kUnrollSeconds).SetEase(Ease::kInQuart);
}

}  // namespace

void ScrollPopup::OnCreate() {
  start_pos_middle_ = middle_mask->transform().local_position();
  start_pos_left_ = left->transform().local_position();
  start_pos_right_ = right->transform().local_position();
  end_pos_x_ = start_pos_middle_.x;
  // The pivot is the right edge, so half a width to the left is the paper's middle: a mask 400
  // wide at x = 200 starts from 0.
  start_pos_middle_.x -= middle_mask->width() / 2;
  // Keeps the built x as the end of the roll and puts the closed x in its place.
  end_pos_x_left_ = std::exchange(start_pos_left_.x, kClosedLeftRodX);
  end_pos_x_right_ = std::exchange(start_pos_right_.x, kClosedRightRodX);
  ResetToMiddle();
  object().SetActive(false);
}

void ScrollPopup::Unroll() const {
  object().SetActive(true);
  ResetToMiddle();
  blackImage->TurnOnBlackImage(false);
  Roll(*left, end_pos_x_left_);
  Roll(*right, end_pos_x_right_);
  Roll(middle_mask->object(), end_pos_x_).OnUpdate([this] { UpdateWidth(); });
}

void ScrollPopup::TurnOffThisPopup() const {
  if (!object().active_self()) return;
  object().SetActive(false);
  blackImage->TurnOffBlackImage();
}

void ScrollPopup::ResetToMiddle() const {
  middle_mask->SetWidth(0.0F);
  middle_mask->transform().SetLocalPosition(start_pos_middle_);
  left->transform().SetLocalPosition(start_pos_left_);
  right->transform().SetLocalPosition(start_pos_right_);
}

void ScrollPopup::UpdateWidth() const {
  // Twice the distance travelled, so the paper grows evenly to both sides: 50 from the start the
  // mask is 100 wide and reaches from -50 to 50.
  middle_mask->SetWidth((middle_mask->transform().local_position().x - start_pos_middle_.x) * 2);
}

void PopupQuestSuggest::ScrollOpen(const ui::Sprite* icon, std::string_view text) const {
  npc_icon->sprite = icon;
  suggest_text->SetText(text);
  Unroll();
}

}  // namespace isles
