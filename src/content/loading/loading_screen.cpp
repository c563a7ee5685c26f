#include "content/loading/loading_screen.hpp"

#include "content/widgets/widgets.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "game/hud/hud_details.hpp"
#include "game/hud/loop_effects.hpp"
#include "tavrin/ui/progress.hpp"

namespace isles {
namespace {

using namespace widgets;

constexpr int kCoverOrder = 50;

// Keeps a picture just large enough to cover its parent, whatever the screen's shape.
class CoverParent final : public Component {
  void OnEnable() override { OnLateFrame(); }
  void OnLateFrame() override {
    auto& picture = object().Get<ui::Image>();
    const Vec2 room = object().parent()->Get<ui::RectTransform>().size();
    const Vec2 scales = room / picture.sprite->size;
    picture.rect().SetSize(picture.sprite->size * glm::max(scales.x, scales.y));
  }
};

void AddTitlePicture(Object& root, int order) {
  ui::MakeScreenCanvas(root, order);
  AddPanel(root, "loading", {}).object().Add<CoverParent>();
  auto& bob = AddPicture(root, "logo", ui::At({0.5F, 0.75F}, {0, -10}, {720, 504}))
                  .object()
                  .Add<MoveUpDown>();
  bob.angle = 90.0F;
  bob.distance = 12.0F;
  bob.duration = 1.4F;
}

}  // namespace

void BuildLoadingScreen(World& world, tavrin::ProgressGroup& progress) {
  Object& screen = world.AddRoot("loading_screen");
  AddTitlePicture(screen, 0);
  // Only from the loading screen's own page, which goes once the game is on.
  ui::Image& fill = *AddBar(screen, "progress", "loading_bar_gold",
                            ui::At(ui::kBottom, {0, 84}, {820, 60}), "loading_bar_back")
                         .fill;
  auto& line = screen.Add<tavrin::UIProgressLine>();
  line.progressGroup = &progress;
  line.filledImage = &fill;
  // From the left, so that the word stands still while its dots come and go.
  screen.Add<LoadingText>().text =
      &AddLabel(screen, "loading", Words("hud.loading"), kLargeText, kLight,
                ui::At(ui::kBottom, {40, 150}, {220, 60}), ui::kMiddleLeft);
}

void DressLoadingCover(Object& cover) { AddTitlePicture(cover, kCoverOrder); }

}  // namespace isles
