/*
 * Turns world icons towards the camera and keeps two labels up to date with endless routines,
 * which end only when their components stop them on being disabled.
 */
#include "game/hud/hud_details.hpp"

#include <string>

#include "engine/ui/text.hpp"
#include "game/globals/global_variables.hpp"

namespace isles {
namespace {
constexpr float kDotSeconds = 0.2F;
constexpr std::size_t kMostDots = 3;
constexpr float kFrameRateRefreshSeconds = 0.15F;
}  // namespace

void IconLookAtPlayer::OnLateFrame() {
  const Transform* camera = GlobalVariables::mainCameraTransform();
  if (camera == nullptr) return;
  const Quat toward_camera = LookRotation(camera->position() - transform().position());
  // LookRotation points the forward axis at the camera; the half turn then points it away, so the
  // picture is seen from its readable side.
  transform().SetRotation(toward_camera * FromYaw(180.0F));
}

Routine LoadingText::LoopText() {
  // The remainder by 4 gives 0, 1, 2, 3 dots and then 0 again.
  for (std::size_t dots = 0;; dots = (dots + 1) % (kMostDots + 1)) {
    co_await Seconds(kDotSeconds);
    text->SetText("加载中" + std::string(dots, '.'));
  }
}

// On real time, so that a frozen game still has a frame rate.
Routine FPSCounter::Count() {
  auto& text = object().Get<ui::Text>();
  while (true) {
    co_await RealSeconds(kFrameRateRefreshSeconds);
    // The rate comes from the latest frame alone, not from an average: 0.02 seconds gives 50.
    text.SetText(std::to_string(ToInt(1.0F / clock().real_delta_time())));
  }
}

}  // namespace isles
