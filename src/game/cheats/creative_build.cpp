/*
 * Keeps one instance of the switches across scenes, fills its flags from the settings, and sets
 * HUD elements to fixed heights when `ad_disable` is on.
 */
#include "game/cheats/creative_build.hpp"

#include "engine/core/data.hpp"
#include "engine/ui/rect_transform.hpp"

namespace isles {
namespace {

constexpr float kHalfShift = 67.5F;
constexpr float kFullShift = 135.0F;

void PlaceAtHeight(const std::vector<ui::RectTransform*>& elements, float y) {
  // Sets y outright and keeps x, so placing twice changes nothing more.
  for (ui::RectTransform* element : elements) {
    element->SetAnchoredPosition({element->anchored_position().x, y});
  }
}

}  // namespace

void CreativeBuild::ReadFlags(const DataNode& build) {
  build["isHideUIOutside"].ReadInto(isHideUIOutside);
  build["isCanCheatTable"].ReadInto(isCanCheatTable);
  build["isNoCooldown"].ReadInto(isNoCooldown);
  build["isNoMana"].ReadInto(isNoMana);
  build["isNoadsReward"].ReadInto(isNoadsReward);
  build["isVisualSearchRange"].ReadInto(isVisualSearchRange);
}

void CreativeBuild::UINoadsMove() {
  if (!ad_disable.Value()) return;
  PlaceAtHeight(moveableHalf, kHalfShift);
  PlaceAtHeight(moveableFull, kFullShift);
}

void CreativeBuild::OnCreate() {
  if (instance) {
    object().Destroy();
  } else {
    instance = this;
    object().KeepAcrossScenes();
  }
  // Also runs for a duplicate that is being destroyed, as it has element lists of its own.
  UINoadsMove();
}

}  // namespace isles
