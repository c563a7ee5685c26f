#pragma once

#include "engine/scene/component.hpp"

namespace isles {

namespace ui {
class Text;
}

// Keeps `tab_effect` active exactly while this is enabled.
class DisableTabEffect final : public Component {
 public:
  Ref<Object> tab_effect;

 private:
  void OnEnable() override { tab_effect->SetActive(true); }
  void OnDisable() override {
    if (tab_effect) tab_effect->SetActive(false);
  }
};

// The reverse: `stand_in` shows only while this object does not.
class StandIn final : public Component {
 public:
  Ref<Object> stand_in;

 private:
  void OnEnable() override { stand_in->SetActive(false); }
  void OnDisable() override {
    if (stand_in) stand_in->SetActive(true);
  }
};

// Turns a flat picture in the world so that it reads from the main camera.
class IconLookAtPlayer final : public Component {
 private:
  void OnLateFrame() override;
};

// "Loading" with dots that count up. It stops for good once it has been hidden.
class LoadingText final : public Component {
 public:
  ui::Text* text = nullptr;

 private:
  void OnCreate() override { loop_text_routine_ = StartRoutine(LoopText()); }
  void OnDisable() override { loop_text_routine_.Stop(); }
  Routine LoopText();

  RoutineHandle loop_text_routine_;
};

// Writes the frames per second into the label on its object.
class FPSCounter final : public Component {
 private:
  void OnEnable() override { StartRoutine(Count()); }
  void OnDisable() override { StopAllRoutines(); }
  Routine Count();
};

}  // namespace isles
