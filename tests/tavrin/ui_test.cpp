/*
 * Drives views, buttons, a toggle, progress, the safe area and column layouts through whole
 * frames, with fingers and a simulated clock. A test puts objects on the canvas or into the world,
 * often ties scale animations to their states, and then reads scales, activity, positions or the
 * texts collected in `heard`. The animations last 0.3 seconds and are halfway after 0.15, so a
 * scale in between tells where one started and where it is heading.
 */
#include "support/ui_test.hpp"

#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "services/services.hpp"
#include "support/log_capture.hpp"
#include "tavrin/events/game_event_listener.hpp"
#include "tavrin/ui/collider_btn.hpp"
#include "tavrin/ui/progress.hpp"
#include "tavrin/ui/ui_buttons.hpp"
#include "tavrin/ui/ui_safe_area.hpp"
#include "tavrin/ui/ui_views.hpp"
#include "tavrin/ui/vertical_group.hpp"

namespace isles::tavrin {
namespace {

using State = UIAnimationStateType;
using testing::ElementsAre;

// Channels outlive the world whose listeners use them.
struct Channels {
  TypedGameEvent<std::string> visible;
  TypedGameEvent<std::string> hidden;
  Variable<bool> flag;
  Variable<Vec2> banner;
};

// Channels has to be the first base: bases are destroyed in reverse order, so the world and its
// listeners go while the channels still exist.
class Framework : protected Channels, public UiTest {
 protected:
  UIAnimationScale& AddScale(UIAnimationController& controller, State state, float to) {
    UIAnimationScale* added = nullptr;
    // Built as one step, so that the animation knows its controller before its creation hook runs.
    world.Build([&] {
      added = &controller.object().Add<UIAnimationScale>();
      added->controller = &controller;
    });
    added->stateType = state;
    added->endValue = Vec3(to);
    return *added;
  }
  static float ScaleOf(const Component& component) { return component.transform().local_scale().x; }

  void Record(TypedGameEvent<std::string>& channel, const std::string& prefix) {
    Listen(canvas, channel).Add([this, prefix](const std::string& text) {
      heard.push_back(prefix + text);
    });
  }

  // The manager of `view` alone, whose announcements are heard as "+name" and "-name".
  UIManager& Manage(UIView& view) {
    UIManager& manager = UIManager::Instance();
    manager.views = {&view};
    manager.eventViewVisible = &visible;
    manager.eventViewHidden = &hidden;
    Record(visible, "+");
    Record(hidden, "-");
    return manager;
  }

  std::vector<std::string> heard;
};

TEST_F(Framework, ViewsAreAnnouncedAfterTheirAnimationsAndAHideCanBeOvertaken) {
  auto& view = AddPatch(canvas, {0, 0}).Add<UIView>();
  view.viewName = "shop";
  view.onHide.Add([&] { heard.emplace_back("onHide"); });
  UIAnimationScale& pop = AddScale(view, State::Show, 1.0F);
  // Makes the first show grow from 0, whatever scale the patch has.
  pop.beginValueType = UIAnimationValueType::CustomValue;
  pop.beginValue = Vec3(0.0F);
  AddScale(view, State::Hide, 0.0F).delay = 0.2F;
  view.object().SetActive(false);
  UIManager& manager = Manage(view);

  // Names are matched by exact case, so this finds no view.
  manager.ShowView("Shop");
  EXPECT_FALSE(view.object().active());
  manager.ShowView("shop");
  RunSeconds(0.15F);
  EXPECT_NEAR(ScaleOf(view), 0.5F, 0.01F);
  EXPECT_THAT(heard, ElementsAre());
  RunSeconds(0.2F);

  manager.HideView("shop");
  // The hide takes 0.2 seconds of delay and 0.3 of animation, so at 0.4 it is still under way. The
  // show overtakes it, and neither onHide nor "-shop" is heard for it.
  RunSeconds(0.4F);
  manager.ShowView("shop");
  RunSeconds(0.5F);
  EXPECT_TRUE(view.object().active());
  manager.HideView("shop");
  RunSeconds(0.6F);
  EXPECT_FALSE(view.object().active());
  EXPECT_THAT(heard, ElementsAre("+shop", "+shop", "onHide", "-shop"));
}

TEST_F(Framework, AViewHiddenOrShownTwiceIsAnnouncedOnceWhenTheSecondHasFinished) {
  auto& view = AddPatch(canvas, {0, 0}).Add<UIView>();
  view.viewName = "map";
  view.onHide.Add([&] { heard.emplace_back("onHide"); });
  AddScale(view, State::Show, 1.0F);
  AddScale(view, State::Hide, 0.0F);
  UIManager& manager = Manage(view);

  manager.ShowView("map");
  RunSeconds(0.1F);
  manager.ShowView("map");
  RunSeconds(0.2F);
  // The first show would be over at 0.3 seconds, but the second began at 0.1 and ends at 0.4; only
  // that end is announced.
  EXPECT_THAT(heard, ElementsAre());
  RunSeconds(0.2F);
  EXPECT_THAT(heard, ElementsAre("+map"));

  manager.HideView("map");
  RunSeconds(0.1F);
  manager.HideView("map");
  RunSeconds(0.2F);
  // Hiding works alike: the second call starts the 0.3 seconds afresh, and the view stays active
  // until they are over.
  EXPECT_TRUE(view.object().active());
  EXPECT_THAT(heard, ElementsAre("+map"));
  RunSeconds(0.2F);
  EXPECT_FALSE(view.object().active());
  EXPECT_THAT(heard, ElementsAre("+map", "onHide", "-map"));
}

TEST_F(Framework, AButtonCutsOffItsStatesAndLocksOutSpamEvenWhenHiddenMeanwhile) {
  auto& button = AddPatch(canvas, {0, 0}).Add<UIBtn>();
  AddScale(button, State::Normal, 1.0F);
  AddScale(button, State::Pressed, 0.4F);
  AddScale(button, State::Disabled, 0.1F);
  button.preventSpam = true;
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  RunFrames();

  Down({50, 50});
  RunFrames(8);
  // Down has run a frame itself, so this is frame 9 of 18, halfway from 1 to 0.4.
  EXPECT_NEAR(ScaleOf(button), 0.7F, 0.01F);
  Up({50, 50});
  RunFrames(8);
  // The way back starts from the 0.7 reached, not from 0.4, and is halfway to 1.
  EXPECT_NEAR(ScaleOf(button), 0.85F, 0.01F);
  // Comes too soon after the first click and is dropped.
  Tap({50, 50});
  EXPECT_EQ(clicks, 1);
  RunSeconds(0.2F);
  Tap({50, 50});
  // Switching the object off and on lifts the lock, so the tap right after it counts as the third
  // click.
  button.object().SetActive(false);
  button.object().SetActive(true);
  Tap({50, 50});
  EXPECT_EQ(clicks, 3);

  RunSeconds(0.4F);
  button.SetInteractable(false);
  RunSeconds(0.4F);
  EXPECT_FLOAT_EQ(ScaleOf(button), 0.1F);
}

TEST_F(Framework, ButtonsThatAreOffStillRaiseTheirTextAndOpenTheirPage) {
  struct NotingBrowser : services::Browser {
    bool Open(const std::string& url) override { return !(opened = url).empty(); }
    std::string opened;
  };
  auto noting = std::make_unique<NotingBrowser>();
  // Taken before the ownership moves on; the browser itself stays where it is in memory.
  const NotingBrowser& browser = *noting;
  world.Get<services::Services>().browser = std::move(noting);
  auto& raiser = AddPatch(canvas, {0, 0}).Add<UIBtnStringEvent>(false);
  raiser._event = &visible;
  raiser._value = "map";
  // Fails the test if a click gets through, as only the text may go out.
  raiser.onClick.Add([] { ADD_FAILURE(); });
  Record(visible, "");
  AddPatch(canvas, {200, 0}).Add<UIBtnURL>(false).url = "https://example.com";

  Tap({50, 50});
  Tap({250, 50});
  EXPECT_THAT(heard, ElementsAre("map"));
  EXPECT_EQ(browser.opened, "https://example.com");
}

TEST_F(Framework, AToggleStartsInItsVariablesStateAndFlipsIt) {
  auto& toggle = AddPatch(canvas, {0, 0}).Add<UIToggle>();
  toggle.isOn = &flag;
  AddScale(toggle, State::Off, 0.5F);
  AddScale(toggle, State::On, 2.0F);
  RunFrames();
  // Exact after a single frame, so the first state is set at once and not animated.
  EXPECT_EQ(ScaleOf(toggle), 0.5F);
  Tap({50, 50});
  RunSeconds(0.3F);
  EXPECT_TRUE(flag.Value());
  EXPECT_EQ(ScaleOf(toggle), 2.0F);
}

TEST_F(Framework, ProgressIsAveragedAndShownInSteps) {
  auto& first = canvas.Add<Progress>();
  auto& second = canvas.Add<Progress>();
  // Lets the group and the steps receive their fields before their creation hooks run.
  world.Build([&] {
    auto& group = canvas.Add<ProgressGroup>();
    EXPECT_EQ(group.Value(), 0.0F);
    group.progresses = {&first, &second};
    auto& steps = canvas.Add<UIProgressStaticElements>();
    steps.progressGroup = &group;
    for (int i = 0; i < 4; ++i) steps.elements.push_back(&canvas.AddChild("Step"));
  });
  RunFrames();
  // The steps are the canvas's only children, so the active children are the steps shown.
  const auto shown = [&] { return std::ranges::count_if(canvas.children(), &Object::active); };

  EXPECT_EQ(shown(), 1);
  first.SetValue(0.5F);
  // The average of 0.5 and 0 is 0.25, and 0.25 * 4 + 1 gives 2 steps.
  EXPECT_EQ(shown(), 2);
  second.SetValue(1.5F);
  // 1.5 is not clamped to 1, which would make the average 0.75 and show 4 steps, as the next value
  // does.
  EXPECT_EQ(shown(), 2);
  second.SetValue(1.0F);
  EXPECT_EQ(shown(), 4);

  // A group without members has the value 0 and does not divide by their number.
  EXPECT_EQ(world.AddRoot("Empty").Add<ProgressGroup>().Value(), 0.0F);
}

TEST_F(Framework, TheSafeAreaKeepsClearOfNotchBannerAndWorldLimits) {
  Resize(1000, 2000);
  Vec4& margins = world.Get<Screen>().unsafe_margins;
  // In the order left, bottom, right, top: the panel runs from 80 to 2000 - 50 = 1950, and its
  // left anchor is 100 / 1000.
  margins = {100, 80, 0, 50};
  const ui::RectTransform& panel = ui::AddRect(canvas, "Panel");
  auto& area = panel.object().Add<UISafeArea>();
  area.bannerTop = true;
  area.bannerSize = &banner;
  Listen(canvas, banner).Add(&area, &UISafeArea::OnBannerSizeChanged);
  const auto bottom_and_top = [&] {
    RunFrames();
    return Vec2(panel.ScreenRect().min.y, panel.ScreenRect().max.y);
  };

  EXPECT_THAT(bottom_and_top(), IsNear(Vec2(80, 1950), 0.01F));
  EXPECT_FLOAT_EQ(panel.anchor_min().x, 0.1F);
  banner.Assign({320, 150});
  // At each edge the larger of margin and banner counts, not their sum: 150 over 80 at the bottom,
  // 150 over 50 at the top.
  EXPECT_THAT(bottom_and_top(), IsNear(Vec2(150, 1850), 0.01F));
  margins.y = 200;
  EXPECT_THAT(bottom_and_top(), IsNear(Vec2(200, 1850), 0.01F));

  world.AddRoot("Camera").Add<Camera>().transform().SetPosition({0, 0, -10});
  area.AlignToWorldSpaceTopTrans(world.AddRoot("Limit").transform());
  // The limit lies at the origin, straight ahead of the camera, and so at half the height of the
  // screen.
  EXPECT_THAT(bottom_and_top(), IsNear(Vec2(200, 1000), 0.01F));

  const Ref<Object> plain = &world.AddRoot("Plain");
  const LogCapture log;
  // On an object outside a canvas the component takes the whole object away, which empties the
  // Ref.
  plain->Add<UISafeArea>();
  RunFrames();
  EXPECT_FALSE(plain);
}

TEST_F(Framework, VerticalAlignmentSharesOutTheFreeHeight) {
  const ui::RectTransform& column = ui::AddRect(canvas, "Column", ui::Centered({0, 0}, {50, 400}));
  Object& tall = AddPatch(column.object(), {0, 0}, {10, 100});
  Object& low = AddPatch(column.object(), {0, 0}, {10, 50});
  AlignCenter center;
  center.spacing = 10;
  AlignSpaceBetween between;
  between.paddingTop = 20;
  between.paddingBottom = 30;
  const auto heights_after = [&](const TAlign& command) {
    command.Align(column);
    return Vec2(tall.transform().local_position().y, low.transform().local_position().y);
  };

  // The column reaches from 200 down to -200. The block is 100 + 10 + 50 = 160 high and starts at
  // 80, so the centres lie at 80 - 50 = 30 and -30 - 25 = -55.
  EXPECT_THAT(heights_after(center), IsNear(Vec2(30, -55), 0.01F));
  // The paddings hold the outer edges: 200 - 20 - 50 = 130 and -200 + 30 + 25 = -145.
  EXPECT_THAT(heights_after(between), IsNear(Vec2(130, -145), 0.01F));
  // The free 250 are split into three equal gaps of 83.333, above, between and below.
  EXPECT_THAT(heights_after(AlignAround()), IsNear(Vec2(66.667F, -91.667F), 0.01F));
  // Here the gap between is 125 and each end gets half of that, 62.5.
  EXPECT_THAT(heights_after(AlignEvenly()), IsNear(Vec2(87.5F, -112.5F), 0.01F));
  low.SetActive(false);
  // An inactive child is left out, and a single one stays at the upper padding.
  EXPECT_FLOAT_EQ(heights_after(between).x, 130.0F);
}

TEST_F(Framework, AColliderButtonClicksUnlessTheFingerLeavesOrAPanelCoversIt) {
  world.AddRoot("Camera").Add<Camera>().transform().SetPosition({0, 0, -10});
  Object& crate = world.AddRoot("Crate");
  crate.Add<BoxCollider>();
  int clicks = 0;
  crate.Add<ColliderBtn>().onClick.Add([&] { ++clicks; });

  // The crate at the origin appears at the centre of the screen. Only this first tap both begins
  // and ends on it with nothing in front.
  Tap({960, 540});
  Down({960, 540});
  Up({100, 100});
  Down({100, 100});
  Up({960, 540});
  // Covers 900 to 1000 by 500 to 600, and so the point tapped next.
  AddPatch(canvas, {900, 500});
  Tap({960, 540});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace isles::tavrin
