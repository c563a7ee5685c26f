/*
 * Slides the menu tab between its big and small forms, one leaving before the other comes in.
 * `is_minimize_` holds the form last asked for and `is_doing_animation_` whether a slide is
 * running. `Minimize` and `Maximum` may change the first during a slide; the end of the slide
 * compares it with the form just reached and slides again if they differ. `OnCreate` must run
 * first, as it records where each form rests.
 */
#include "game/hud/size_tab_collapse_button.hpp"

#include <utility>

#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"

namespace isles {
namespace {

constexpr float kBigFormSeconds = 0.115F;
constexpr float kSmallFormSeconds = 0.085F;

// One form's part in a slide: `rest_x` is its local x when in view, and `seconds` the time that it
// takes to enter or leave.
struct Form {
  ui::RectTransform* tab;
  ui::Image* button;
  float rest_x;
  float seconds;
};

}  // namespace

void SizeTabCollapseButton::OnCreate() {
  Vec3 small_place = minimumTab->transform().local_position();
  // Saves the small form's authored x and puts its width in place of it, so that its first slide
  // in starts from out of sight.
  min_start_pos_ = std::exchange(small_place.x, minimumTab->width());
  max_start_pos_ = maximumTab->transform().local_position().x;
  minimumTab->transform().SetLocalPosition(small_place);
  minimumTab->object().SetActive(false);
}

void SizeTabCollapseButton::PressButton() {
  if (is_doing_animation_) return;
  if (is_minimize_) {
    Maximum();
  } else {
    Minimize();
  }
}

void SizeTabCollapseButton::Minimize() {
  if (is_minimize_ || isTutorialing) return;
  is_minimize_ = true;
  // During a slide only the wish is recorded, and `rest` acts on it.
  if (!is_doing_animation_) Slide();
}

void SizeTabCollapseButton::Maximum() {
  if (!is_minimize_ || isTutorialing) return;
  is_minimize_ = false;
  if (!is_doing_animation_) Slide();
}

void SizeTabCollapseButton::Slide() {
  Form leaving{minimumTab, min_collapseButton_Image, min_start_pos_, kSmallFormSeconds};
  Form coming{maximumTab, max_collapseButton_Image, max_start_pos_, kBigFormSeconds};
  // The pair is set up for growing and swapped for shrinking. Either way the whole slide takes
  // 0.115 + 0.085 = 0.2 seconds.
  if (is_minimize_) std::swap(leaving, coming);
  is_doing_animation_ = true;
  leaving.button->sprite = in_button;
  coming.button->sprite = out_button;

  // `to_small` is a copy of the goal at the start, because `is_minimize_` may change before the
  // slide ends.
  const auto rest = [this, to_small = is_minimize_] {
    if (!to_small) max_collapseButton_Image->sprite = in_button;
    is_doing_animation_ = false;
    // Combat may begin or end during a slide, even in the frame that it began: two slides at once
    // could leave the tab in the form that it was not last asked for.
    if (is_minimize_ != to_small) Slide();
  };
  tween::LocalX(leaving.tab->object(), leaving.tab->width(), leaving.seconds)
      .SetEase(Ease::kInQuart)
      .SetRealTime()
      .OnComplete([leaving, coming, rest] {
        leaving.tab->object().SetActive(false);
        coming.tab->object().SetActive(true);
        tween::LocalX(coming.tab->object(), coming.rest_x, coming.seconds)
            .SetEase(Ease::kOutQuart)
            .SetRealTime()
            .OnComplete(rest);
      });
}

}  // namespace isles
