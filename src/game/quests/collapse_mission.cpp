/*
 * Slides three pieces of the quest panel between two sets of local x positions and swaps the
 * contents to match. `OnCreate` notes the expanded positions and moves the pieces to the collapsed
 * ones. `Expand` and `Collapse` both go through `Slide`, and its completion callback ends the
 * animation or starts the next step.
 */
#include "game/quests/collapse_mission.hpp"

#include <utility>

#include "engine/ui/image.hpp"
#include "game/quests/ui_quest.hpp"

namespace isles {
namespace {

constexpr float kSlideSeconds = 0.35F;
constexpr float kReplayPauseSeconds = 0.1F;

// Gives the local x that it had.
float ExchangeX(Object& object, float x) {
  Vec3 position = object.transform().local_position();
  // After the swap the parameter holds the old x.
  std::swap(position.x, x);
  object.transform().SetLocalPosition(position);
  return x;
}

}  // namespace

void CollapseMission::OnCreate() {
  // If `end` is built at x 200, it moves to 610 and 200 is kept for `Expand`.
  end_start_pos_ = ExchangeX(*end, end_end_pos);
  scroll_middle_start_pos_ = ExchangeX(*middle, scroll_middle_end_pos);
  ExchangeX(*collapse_btn, arrow_start_pos);
  ShowContents(false);
}

void CollapseMission::CollapsePress() {
  if (is_doing_animation_) return;
  is_doing_animation_ = true;
  if (is_minimize_) {
    Expand();
  } else {
    Collapse([this] { is_doing_animation_ = false; });
    is_minimize_ = true;
  }
}

void CollapseMission::ReCollapseMission() {
  is_doing_animation_ = true;
  // The flag stays up through both slides and the pause, about 0.35 + 0.1 + 0.35 = 0.8 seconds,
  // and `Expand` lowers it.
  Collapse([this] { StartRoutine(ExpandSoon()); });
}

Routine CollapseMission::ExpandSoon() {
  co_await Seconds(kReplayPauseSeconds);
  Expand();
}

void CollapseMission::Expand() {
  collapse_btn_image->sprite = out_button;
  ShowContents(true);
  Slide(end_start_pos_, scroll_middle_start_pos_, arrow_end_pos, [this] {
    collapse_btn_image->sprite = in_button;
    is_doing_animation_ = false;
  });
  is_minimize_ = false;
  object().Get<UI_Quest>().OpenScrollPressed();
}

void CollapseMission::Collapse(std::function<void()> then) {
  collapse_btn_image->sprite = in_button;
  Slide(end_end_pos, scroll_middle_end_pos, arrow_start_pos, [this, then = std::move(then)] {
    collapse_btn_image->sprite = out_button;
    // Hidden only after the slide, as `Expand` shows them before its own, so the panel never moves
    // empty.
    ShowContents(false);
    then();
  });
}

void CollapseMission::Slide(float end_x, float middle_x, float button_x,
                            std::function<void()> then) {
  const auto slide = [](Object& piece, float x) {
    return tween::LocalX(piece, x, kSlideSeconds).SetEase(Ease::kInQuart);
  };
  // All three slides last equally long, so one callback is enough; on each piece it would run
  // three times.
  slide_.Add(slide(*end, end_x).OnComplete(std::move(then)));
  slide_.Add(slide(*middle, middle_x));
  slide_.Add(slide(*collapse_btn, button_x));
}

void CollapseMission::ShowContents(bool expanded) const {
  Quest_0->SetActive(!expanded);
  Quest_1->SetActive(expanded);
}

}  // namespace isles
