#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace isles {

namespace ui {
class Text;
}

// Feeds the clock into `GlobalVariables`, and clears the table's numbers when the game ends.
class UpdateTimedeltatime final : public Component {
 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
};

// Writes the game's version into a label.
class VersionShow final : public Component {
 public:
  ui::Text* text = nullptr;

 private:
  void OnCreate() override;
};

// The settings button that opens the privacy policy in the system's browser.
class PolicyLinkOpen final : public Component {
 public:
  std::string policy_link;

  void ButtonPress();
};

}  // namespace isles
