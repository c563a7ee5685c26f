/*
 * Gives a drawable its sorting order once, on creation, and writes a picture from a given camera
 * to a PNG when P is pressed.
 */
#include "game/camera/render_tools.hpp"

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/scene/application.hpp"
#include "engine/scene/world.hpp"

namespace isles {

void SortingOrderModifier::OnCreate() { object().Get<Drawable>().sorting_order = sortingOrder; }

void TopdownCamera::OnFrame() {
  if (world().Get<Input>().KeyPressed("p")) StartRoutine(CaptureAtEndOfFrame());
}

Routine TopdownCamera::CaptureAtEndOfFrame() {
  co_await EndOfFrame();
  SaveScreenshot();
}

// The try covers the whole body, so a std::exception thrown while drawing or writing is logged
// here and does not reach the routine.
void TopdownCamera::SaveScreenshot() const try {
  const auto path = world().Get<Application>().data_folder / screenshotFileName;
  const auto& photograph = world().Get<RenderScene>().photograph;
  WritePng(photograph(*topDownCamera, {superResolutionWidth, superResolutionHeight}), path);
  log::Info("Screenshot saved to: {}", path.string());
} catch (const std::exception& fault) {
  log::Error("The screenshot was not saved: {}", fault.what());
}

}  // namespace isles
