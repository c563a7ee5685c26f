#include "tavrin/ui/ui_views.hpp"

namespace isles::tavrin {

Routine UIContainer::ShowRoutine() {
  object().SetActive(true);
  onShow.Invoke();
  co_await StateRoutine(UIAnimationStateType::Show);
}

Routine UIContainer::HideRoutine() {
  // The routine runs on another object, which may outlive this one.
  const Ref<UIContainer> self = this;
  co_await StateRoutine(UIAnimationStateType::Hide);
  if (!self || state() != UIAnimationStateType::Hide) co_return;
  onHide.Invoke();
  object().SetActive(false);
}

UIView* UIManager::FindView(std::string_view viewName) const {
  for (UIView* view : views) {
    if (view != nullptr && view->viewName == viewName) return view;
  }
  return nullptr;
}

void UIManager::ShowView(std::string_view viewName) {
  if (UIView* view = FindView(viewName)) ShowView(*view);
}

void UIManager::HideView(std::string_view viewName) {
  if (UIView* view = FindView(viewName)) HideView(*view);
}

Routine UIManager::Switch(Ref<UIView> view, UIAnimationStateType state) {
  const bool shows = state == UIAnimationStateType::Show;
  Routine change = shows ? view->ShowRoutine() : view->HideRoutine();
  co_await std::move(change);
  auto* channel = shows ? eventViewVisible : eventViewHidden;
  if (channel != nullptr && view && view->state() == state) channel->Raise(view->viewName);
}

}  // namespace isles::tavrin
