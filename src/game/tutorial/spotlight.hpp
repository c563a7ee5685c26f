#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/rect_transform.hpp"

// The tutorials' darkness, and the lifting of one control above it. All of it runs on real time.
namespace isles {

class ITutorialButton {
 public:
  // The darkness has closed around the control.
  virtual void CallbackScaleInDone() = 0;

 protected:
  ~ITutorialButton() = default;
};

// Darkness that spreads from a point until it covers the screen. Its object is shown only while it
// is open or closing, and what is made a child of that shows above it.
class TutorialBlackPointScale final : public Component {
 public:
  Object* image_Transform = nullptr;
  // Over its children, which take no second press while it closes.
  ui::CanvasGroup* group = nullptr;
  Vec3 new_scale{60.0F, 60.0F, 1.0F};

  void ScaleOutInPoint(const Vec3& position);
  void ScaleIn(ITutorialButton& button);

 private:
  void FinishClosing();

  Vec3 origin_scale_{1.0F};
  Tween tween_;
  ITutorialButton* closing_around_ = nullptr;
};

// Lifts any one rectangle with a central pivot above the darkness, and puts it back as it was.
class TutorialParentUI : public Component, public ITutorialButton {
 public:
  TutorialBlackPointScale* blackPoint = nullptr;

  void SetTutorialPointForChild(Object& child);
  void ClickedTutorialPointForChild() { blackPoint->ScaleIn(*this); }
  void CallbackScaleInDone() final;

 private:
  // Keeps the spotlight over the child's home, which moves when the window is resized. It ends
  // when the spotlight is hidden.
  Routine FollowHome(Vec3 local_position);

  Object* child_ = nullptr;
  Object* origin_parent_ = nullptr;
  int origin_index_ = 0;
  ui::Placement origin_placement_;
};

// The same for the control that it sits on.
class TutorialUI final : public TutorialParentUI {
 public:
  void SetTutorialPoint() { SetTutorialPointForChild(object()); }
  void ClickedTutorialPoint() { ClickedTutorialPointForChild(); }
};

}  // namespace isles
