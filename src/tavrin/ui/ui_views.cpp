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
  bool finished = false;
  co_await StateRoutine(UIAnimationStateType::Hide, &finished);
  // Cut off, by a show or by another hide, it never completes.
  if (!self || !finished) co_return;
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
  // The view's routine plays the next state; it is announced only if that one is not cut off.
  const int play = view->plays() + 1;
  Routine change = shows ? view->ShowRoutine() : view->HideRoutine();
  co_await std::move(change);
  auto* channel = shows ? eventViewVisible : eventViewHidden;
  if (channel != nullptr && view && view->finished_play() == play && view->plays() == play) {
    channel->Raise(view->viewName);
  }
}

}  // namespace isles::tavrin
