#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace isles {

class Camera;

// Sets the sorting order of what its object draws.
class SortingOrderModifier final : public Component {
 public:
  int sortingOrder = 5;

 private:
  void OnCreate() override;
};

// For developers: the P key saves a very large picture from above in the data folder.
class TopdownCamera final : public Component {
 public:
  Camera* topDownCamera = nullptr;
  std::string screenshotFileName = "TopDownScreenshot.png";
  int superResolutionWidth = 7680;
  int superResolutionHeight = 4320;

 private:
  void OnFrame() override;
  Routine CaptureAtEndOfFrame();
  void SaveScreenshot() const;
};

}  // namespace isles
