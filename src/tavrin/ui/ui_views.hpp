#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handlers.hpp"
#include "tavrin/common/singleton.hpp"
#include "tavrin/events/game_event.hpp"
#include "tavrin/ui/ui_animation.hpp"

namespace isles::tavrin {

// A panel that animates in and out. Its routines switch its object, so run them on another.
class UIContainer : public UIAnimationController {
 public:
  Handlers<> onShow;
  Handlers<> onHide;

  virtual Routine ShowRoutine();
  // Leaves the panel up if it is shown again before it has gone.
  virtual Routine HideRoutine();
};

class UIView : public UIContainer {
 public:
  std::string viewName;
};

// Shows and hides screens, and announces each by name once its animation has finished.
class UIManager final : public PersistentSingleton<UIManager> {
 public:
  std::vector<Ref<UIView>> views;
  TypedGameEvent<std::string>* eventViewVisible = nullptr;
  TypedGameEvent<std::string>* eventViewHidden = nullptr;

  // A name that no view has is ignored.
  void ShowView(std::string_view viewName);
  void HideView(std::string_view viewName);
  void ShowView(UIView& view) { StartRoutine(Switch(&view, UIAnimationStateType::Show)); }
  void HideView(UIView& view) { StartRoutine(Switch(&view, UIAnimationStateType::Hide)); }

 private:
  UIView* FindView(std::string_view viewName) const;
  Routine Switch(Ref<UIView> view, UIAnimationStateType state);
};

}  // namespace isles::tavrin
