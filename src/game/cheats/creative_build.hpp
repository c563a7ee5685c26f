#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "tavrin/events/reference.hpp"

namespace isles {

class DataNode;
namespace ui {
class RectTransform;
}

// The developer switches of this build. The first one created is `instance` and outlives scenes.
class CreativeBuild final : public Component {
 public:
  static inline Ref<CreativeBuild> instance;

  // `IsSet(&CreativeBuild::isNoMana)`; every flag is off in a scene without an instance.
  static bool IsSet(bool CreativeBuild::*flag) { return instance && instance.get()->*flag; }

  bool isHideUIOutside = false;
  bool isCanCheatTable = false;
  // The player's cooldowns last half a second.
  bool isNoCooldown = false;
  bool isNoMana = false;
  // What an ad would earn is granted without one.
  bool isNoadsReward = false;
  bool isVisualSearchRange = false;
  tavrin::BoolReference ad_disable;
  // HUD elements that move up into the banner's room when ads are off.
  std::vector<ui::RectTransform*> moveableHalf;
  std::vector<ui::RectTransform*> moveableFull;

  // Takes the flags, all but `ad_disable`, from the "build" object of the settings.
  void ReadFlags(const DataNode& build);
  void UINoadsMove();

 private:
  void OnCreate() override;
};

}  // namespace isles
