/*
 * Opens a darkness around a point and moves one control under it, then undoes both.
 * TutorialParentUI records the control's home and reparents it; ScaleIn shrinks the darkness and
 * calls back through ITutorialButton, and only then does the control go home. One darkness can
 * serve several owners, so a close still under way is finished before the next opening.
 */
#include "game/tutorial/spotlight.hpp"

#include <utility>

#include "engine/ui/graphic.hpp"

namespace isles {
namespace {
constexpr float kOpenSeconds = 0.15F;
constexpr float kCloseSeconds = 0.1F;
}  // namespace

void TutorialBlackPointScale::ScaleOutInPoint(const Vec3& position) {
  // Finishing first sends the old control home and restores the resting scale. Otherwise the next
  // line would record a half-closed scale as the one to return to.
  if (closing_around_ != nullptr) FinishClosing();
  origin_scale_ = image_Transform->transform().local_scale();
  transform().SetPosition(position);
  object().SetActive(true);
  group->interactable = true;
  tween_ =
      tween::Scale(*image_Transform, new_scale, kOpenSeconds).SetEase(Ease::kLinear).SetRealTime();
}

void TutorialBlackPointScale::ScaleIn(ITutorialButton& button) {
  closing_around_ = &button;
  group->interactable = false;
  tween_.Kill();
  tween_ = tween::Scale(*image_Transform, origin_scale_, kCloseSeconds)
               .SetEase(Ease::kLinear)
               .SetRealTime()
               .OnComplete([this] { FinishClosing(); });
}

void TutorialBlackPointScale::FinishClosing() {
  tween_.Kill();
  image_Transform->transform().SetLocalScale(origin_scale_);
  // The pointer is cleared before the call, and the control leaves this object before it is
  // hidden, so it is not hidden along with it.
  std::exchange(closing_around_, nullptr)->CallbackScaleInDone();
  object().SetActive(false);
}

void TutorialParentUI::SetTutorialPointForChild(Object& child) {
  // This must come before the fields below are written: it may finish an earlier close, whose
  // callback still needs the old child, parent, index and placement.
  blackPoint->ScaleOutInPoint(child.transform().position());
  child_ = &child;
  origin_parent_ = child.parent();
  origin_index_ = child.sibling_index();
  origin_placement_ = child.Get<ui::RectTransform>().placement();
  // The local position is read while the child is still under its own parent; FollowHome turns it
  // back into a world position through that parent.
  blackPoint->StartRoutine(FollowHome(child.transform().local_position()));
  child.SetParent(&blackPoint->object(), Keep::kLocalPlacement);
  child.transform().SetLocalPosition(Vec3(0.0F));
}

void TutorialParentUI::CallbackScaleInDone() {
  child_->SetParent(origin_parent_, Keep::kLocalPlacement);
  child_->SetSiblingIndex(origin_index_);
  child_->Get<ui::RectTransform>().Place(origin_placement_);
}

Routine TutorialParentUI::FollowHome(Vec3 local_position) {
  while (true) {
    co_await NextFrame();
    blackPoint->transform().SetPosition(origin_parent_->transform().TransformPoint(local_position));
  }
}

}  // namespace isles
