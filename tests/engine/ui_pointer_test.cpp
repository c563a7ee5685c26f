/*
 * Sends made-up touches through the pointer router and checks which controls respond. Listeners
 * write down each event they get with its pointer number, so a test can compare the whole
 * sequence, including events that must not come. Other cases cover hit testing, scrolling, the
 * ready-made controls, the inspection of pressable controls, and a canvas standing in the world.
 */
#include "engine/render/camera.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/inspection.hpp"
#include "engine/ui/pointer_router.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_input.hpp"
#include "support/ui_test.hpp"

namespace isles::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Listener : Component, PointerHandler {
  void OnPointerDown(const PointerEvent& event) override { Note("down", event); }
  void OnPointerUp(const PointerEvent& event) override { Note("up", event); }
  void OnPointerClick(const PointerEvent& event) override { Note("click", event); }
  void Note(const std::string& what, const PointerEvent& event) {
    heard.push_back(what + std::to_string(event.pointer_id));
  }

  std::vector<std::string> heard;
};

// Handling drags as well means that a finger which moves far enough sends drags here and no click
// at the end.
struct Stick : Listener, DragHandler {
  void OnDrag(const PointerEvent& event) override { Note("drag", event); }
};

using Pointers = UiTest;

TEST_F(Pointers, TwoFingersStayWithTheControlsTheyCameDownOn) {
  const auto& stick = AddPatch(canvas, {0, 0}).Add<Stick>();
  const auto& button = AddPatch(canvas, {500, 0}).Add<Listener>();

  Down({50, 50}, 7);
  Down({550, 50}, 8);
  Move({53, 50}, 7);  // Only a wobble.
  Move({550, 60}, 7);
  Up({550, 50}, 8);
  Up({550, 60}, 7);

  // Fingers 7 and 8 become pointers 0 and 1. The first ends over the button, yet its drag and
  // release still go to the stick.
  EXPECT_THAT(stick.heard, ElementsAre("down0", "drag0", "up0"));
  EXPECT_THAT(button.heard, ElementsAre("down1", "up1", "click1"));
}

TEST_F(Pointers, APressThatGoesWrongIsReleasedOnceWithoutAClick) {
  auto& button = AddPatch(canvas, {0, 0}).Add<Listener>();
  const std::function<void()> mishaps[] = {
      [&] {
        Move({300, 300}), Up({300, 300});
      },
      [&] {
        Finger(FingerEvent::Kind::kCancel, {50, 50}, 0);
      },
      [&] {
        button.object().SetActive(false);
        RunFrames();
        // The release comes from deactivation itself, so it is already there before the finger
        // lifts, and lifting later must not add another.
        EXPECT_EQ(button.heard.size(), 2U);
        button.object().SetActive(true);
        Up({50, 50});
      },
      [&] {
        // The patch covers the button and is destroyed in the same statement; lifting at the old
        // spot must still not click.
        AddPatch(canvas, {0, 0}, {500, 500}).Destroy();
        Up({50, 50});
      },
  };
  for (const auto& mishap : mishaps) {
    // All mishaps share one button, so its record starts empty each time.
    button.heard.clear();
    Down({50, 50});
    mishap();
    EXPECT_THAT(button.heard, ElementsAre("down0", "up0"));
  }

  Down({50, 50});
  button.object().Destroy();
  // The pressed button is gone by now. Nothing is expected here except that the router copes
  // without its target.
  Move({60, 90});
  Up({60, 90});
}

TEST_F(Pointers, TheFrontmostGraphicDecidesAlsoWhileTheWorldIsPaused) {
  int clicks = 0;
  Object& button = AddPatch(canvas, {0, 0});
  button.Add<Button>().on_click.Add([&] { ++clicks; });
  // This child has no handler of its own, so a press on it has to count for the button beneath.
  AddPatch(button, {25, 25}, {50, 50});
  Object& front = MakeScreenCanvas(world.AddRoot("Front"), 1).object();
  auto& group = front.Add<CanvasGroup>();
  auto& cover = AddPatch(front, {0, 0}).Get<Image>();
  world.Pause(PauseReason::kCovered);

  const auto gets_through = [&](Vec2 at) {
    // The count starts anew for each tap, and a double click would fail as well.
    clicks = 0;
    Tap(at);
    return clicks == 1;
  };
  EXPECT_FALSE(gets_through({5, 5}));
  cover.hit_round = true;
  // The round area has a radius of 50 about (50, 50). The point (5, 5) is about 64 away, so it
  // misses the cover and reaches the button.
  EXPECT_TRUE(gets_through({5, 5}));
  EXPECT_FALSE(gets_through({50, 50}));
  group.blocks_raycasts = false;
  EXPECT_TRUE(gets_through({50, 50}));
  canvas.Add<CanvasGroup>().interactable = false;
  // The group now sits on the button's own canvas: it stops the button from responding, although
  // nothing covers it.
  EXPECT_FALSE(gets_through({50, 50}));
}

TEST_F(Pointers, AFingerThatBeganOnTheInterfaceCountsAsOverIt) {
  AddPatch(canvas, {0, 0});
  const auto& router = world.Get<PointerRouter>();
  Down({50, 50}, 0);
  Down({500, 500}, 1);
  Move({400, 400}, 0);
  // Finger 0 has left the patch, but where it came down still counts.
  EXPECT_TRUE(router.IsFingerOverUi(0));
  EXPECT_FALSE(router.IsFingerOverUi(1));
  Move({50, 50}, 1);
  // Finger 1 began outside and counts once it is over the patch.
  EXPECT_TRUE(router.IsFingerOverUi(1));
}

TEST_F(Pointers, AScrollViewTakesADragFromItsButtonGlidesAndStopsAtItsEnd) {
  ScrollView& view = AddScrollView(canvas, "List", Docked(kBottomLeft, {0, 0}, {100, 300}));
  view.content->SetHeight(1000);
  const auto& shown = AddPatch(view.content->object(), {0, 700}).Add<Listener>();
  const auto& cut_off = AddPatch(view.content->object(), {0, 900}).Add<Listener>();

  Down({50, 50});
  for (const float y : {80.0F, 110.0F, 140.0F, 170.0F}) Move({50, y});
  // The whole way from 50 to 170 counts, including the first stretch before the drag was
  // recognised.
  EXPECT_FLOAT_EQ(view.offset(), 120.0F);
  Up({50, 200});
  RunFrames(5);
  EXPECT_GT(view.offset(), 200.0F);
  // Lies above the view, which is 300 high, so it reaches no listener and does not stop the glide.
  Tap({50, 350});
  RunSeconds(4.0F);

  // Content of 1000 in a view of 300 can move by 700 at most.
  EXPECT_NEAR(view.offset(), 700.0F, 0.2F);
  // The button gets its release when the view takes over the finger, and no click.
  EXPECT_THAT(shown.heard, ElementsAre("down0", "up0"));
  EXPECT_THAT(cut_off.heard, IsEmpty());
}

TEST_F(Pointers, WorkASliderAToggleAndATextInput) {
  Object& track = AddPatch(canvas, {0, 0}, {200, 50});
  auto& slider = track.Add<Slider>();
  slider.fill = &AddRect(track, "Fill");
  Down({50, 25});
  // A quarter of the 200-wide track.
  EXPECT_FLOAT_EQ(slider.fill->width(), 50.0F);
  Up({900, 900});
  // Far beyond the track the value is held at its upper end.
  EXPECT_EQ(slider.value(), 1.0F);

  auto& toggle = AddPatch(canvas, {300, 0}).Add<Toggle>();
  auto& field = AddPatch(canvas, {600, 0}).Add<TextInput>();
  std::vector<std::string> edits;
  field.on_end_edit.Add([&](const std::string& text) { edits.push_back(text); });
  auto& input = world.Get<Input>();
  Tap({650, 50});
  EXPECT_TRUE(input.wants_text);
  input.PostText("12金");
  // Must remove the whole last character, which takes three bytes in UTF-8.
  input.PostKey("backspace");
  // One tap does two things: it ends the edit and switches the toggle.
  Tap({350, 50});
  EXPECT_THAT(edits, ElementsAre("12"));
  EXPECT_FALSE(input.wants_text);
  EXPECT_TRUE(toggle.is_on());
}

TEST_F(Pointers, InspectionListsOnlyWhatAFingerCanPress) {
  Object& half_covered = AddPatch(canvas, {0, 0});
  half_covered.Add<Button>();
  AddText(half_covered, "Label", "<color=#ff0000>装</color>备", 30);
  AddPatch(canvas, {0, 40});
  AddPatch(canvas, {200, 0}).Add<Button>();
  AddPatch(canvas, {200, 0});
  AddPatch(canvas, {400, 0}).Add<Slider>().interactable = false;
  AddPatch(canvas, {-200, 0}).Add<Button>();

  const Inspection seen = Inspect(world);
  // Of the four controls one is wholly covered, one is not interactable and one lies off the
  // screen.
  ASSERT_EQ(seen.controls.size(), 1U);
  EXPECT_EQ(seen.controls[0].object, &half_covered);
  // The upper 60 units are covered, so the point offered has to lie in the free strip below 40.
  EXPECT_LT(seen.controls[0].point.y, 40.0F);
  EXPECT_THAT(seen.controls[0].labels, ElementsAre("装备"));
}

TEST_F(Pointers, ReachAButtonInTheWorldThroughTheCamera) {
  world.AddRoot("Camera").Add<Camera>();
  WorldCanvas& sign = AddWorldCanvas(world.AddRoot("Chest"), "Sign", {100, 100});
  sign.transform().SetPosition({2, 1, 10});
  sign.touchable = true;
  const auto& button = AddPatch(sign.object(), {0, 0}).Add<Listener>();

  Tap({960, 540});
  // The sign stands off the camera's axis, so a tap at the screen's centre misses it.
  EXPECT_THAT(button.heard, IsEmpty());
  const Inspection seen = Inspect(world);
  ASSERT_EQ(seen.controls.size(), 1U);
  Tap(seen.controls[0].point);
  EXPECT_THAT(button.heard, ElementsAre("down0", "up0", "click0"));

  sign.transform().SetPosition({-2, -1, -10});
  // Mirrored through the camera, the sign would project to the same point, since -2 / -10 equals 2
  // / 10. Being behind the camera must rule it out.
  EXPECT_FALSE(world.Get<PointerRouter>().IsOverUi(seen.controls[0].point));
}

}  // namespace
}  // namespace isles::ui
