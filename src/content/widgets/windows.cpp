/*
 * Builds the larger frames that screens are filled into: a window, a dialog made from a window,
 * and a scrolling grid. A window is a covering group holding a framed panel, and the swelling is
 * applied to the panel alone, so the covering object keeps its scale. Callers fill `body` or the
 * grid's object and show or hide `object`.
 */
#include "content/widgets/widgets.hpp"
#include "engine/tween/tween.hpp"

namespace isles::widgets {
namespace {

// Keeps the ribbon of the largest window clear of the banner ad.
constexpr Vec2 kWindowOffset{0.0F, -48.0F};

// Lets a window swell to its size whenever it is shown. It is over before a finger can aim.
class SwellIn final : public Component {
  void OnEnable() override {
    // Set anew at each showing, so a window closed halfway through its swelling starts again from
    // 0.94. Real time lets it finish even while game time stands still.
    transform().SetLocalScale(Vec3(0.94F));
    tween::Scale(object(), Vec3(1.0F), 0.14F).SetEase(Ease::kOutBack).SetRealTime();
  }
};

}  // namespace

Window AddWindow(Object& parent, std::string name, std::string_view title, Vec2 size) {
  Window window;
  window.object = &AddGroup(parent, std::move(name));
  Object& frame = AddPanel(*window.object, "window", ui::Centered(kWindowOffset, size)).object();
  frame.Add<SwellIn>();
  constexpr float kSide = Window::kFrame.x / 2;
  constexpr float kFoot = 62.0F;
  // The margins add up to kFrame: 56 + 56 across and 62 + 74 down. A window of {900, 640} leaves a
  // body of 788 by 504.
  window.body =
      &AddGroup(frame, "body", ui::Stretched(kSide, kFoot, kSide, Window::kFrame.y - kFoot));

  Object& ribbon = AddPicture(frame, "ribbon_red", ui::At(ui::kTop, {0, -22}, {560, 120})).object();
  window.title =
      &AddLabel(ribbon, "title", title, kTitleText, kLight, ui::Centered({0, 13}, {370, 72}));
  window.close = AddCloseButton(frame, ui::At(ui::kTopRight, {-34, -32}, Vec2(116)));
  return window;
}

Window AddDialog(Object& parent, std::string name, std::string_view title, Vec2 size) {
  const Window window = AddWindow(parent, std::move(name), title, size);
  // The shade goes on the covering object itself, so it lies behind the frame, which is a child.
  window.object->Add<ui::Image>().color = Rgb(0x081426, 0.6F);
  window.object->SetActive(false);
  return window;
}

ScrollGrid AddScrollGrid(Object& parent, std::string name, const ui::Placement& place, int columns,
                         Vec2 cell_size, Vec2 spacing, float top_spacing) {
  Object& panel = AddPanel(parent, "panel_inset", place).object();
  ui::ScrollView& view = ui::AddScrollView(panel, std::move(name), ui::Stretched(0, 6, 0, 4));
  Object& track =
      AddGroup(panel, "track", {ui::kBottomRight, ui::kTopRight, ui::kCenter, {-9, 0}, {8, -40}});
  ui::Image& thumb = AddPicture(track, "shade");
  thumb.border_scale = 0.22F;
  view.thumb = &thumb.rect();

  // Anchored to both top corners of the content, the grid follows its width and starts
  // `top_spacing` below its top. Its own height is zero, so it can't tell the view how far to
  // scroll.
  const ui::Placement hanging{ui::kTopLeft, ui::kTopRight, ui::kTop, {0, -top_spacing}, {0, 0}};
  auto& grid = AddGroup(view.content->object(), "grid", hanging).Add<ui::GridLayout>();
  grid.alignment = ui::kTop;
  grid.columns = columns;
  grid.cell_size = cell_size;
  grid.spacing = spacing;
  return {&view, &grid};
}

}  // namespace isles::widgets
