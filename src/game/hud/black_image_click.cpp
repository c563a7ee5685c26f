/*
 * Shows and hides the backdrop together with the blur, the popups and the quest marker. Opening
 * notes whether the marker was shown, and TurnOffBlackImage brings it back only in that case.
 * Every way of closing ends in CloseWith, whose deactivation of the object leads to OnDisable and
 * so to the hub's ShowInter.
 */
#include "game/hud/black_image_click.hpp"

#include "engine/render/camera.hpp"
#include "game/globals/global_variables.hpp"
#include "game/hub/game_manager.hpp"

namespace isles {
namespace {

bool IsShown(const Object* object) { return object != nullptr && object->active_self(); }

void Hide(Object* object) {
  if (object != nullptr) object->SetActive(false);
}

void SetBlur(bool on) {
  if (GlobalVariables::mainCamera) GlobalVariables::mainCamera->blur = on;
}

}  // namespace

void BlackImageClick::TurnOnBlackImage(bool isOnGoldPopup) {
  SetBlur(true);
  object().SetActive(true);
  if (isOnGoldPopup) gold_popup->SetActive(true);
  // Must be read before the marker is hidden, or it would always be false. It is also false for an
  // absent marker, which is why TurnOffBlackImage can use the pointer without a test.
  is_last_quest_indicator_enable_ = IsShown(questIndicatorObject);
  Hide(questIndicatorObject);
}

void BlackImageClick::TurnOffBlackImage() {
  if (is_last_quest_indicator_enable_) questIndicatorObject->SetActive(true);
  CloseWith(gold_popup);
}

void BlackImageClick::TurnOffQuestPopups() {
  // Only hidden, so that the backdrop itself is closed once, by CloseWith.
  Hide(maximumQuestPopup);
  CloseWith(maximumQuestSuggestPopup);
}

void BlackImageClick::OnPointerClick(const ui::PointerEvent& /*event*/) {
  if (IsShown(maximumQuestPopup)) TurnOffMaxmiumQuestPopup();
  if (IsShown(maximumQuestSuggestPopup)) TurnOffMaxmiumQuestSuggestPopup();
}

bool BlackImageClick::WantsPresses() const {
  return IsShown(maximumQuestPopup) || IsShown(maximumQuestSuggestPopup);
}

void BlackImageClick::OnDisable() {
  // Still switched on means that the scene is going away, which is no time for an ad.
  if (!object().active_self() && DontDestroyGameManager::instance) {
    DontDestroyGameManager::instance->ShowInter();
  }
}

void BlackImageClick::CloseWith(Object* popup) {
  SetBlur(false);
  Hide(popup);
  // Comes last, so that the blur and the popup are already gone when OnDisable asks for an ad.
  object().SetActive(false);
}

void ScreenOpener::Open(Object& screen, bool with_gold) const {
  screen.SetActive(true);
  blackImage->TurnOnBlackImage(with_gold);
}

void ScreenOpener::Close(Object& screen) const {
  screen.SetActive(false);
  blackImage->TurnOffBlackImage();
}

}  // namespace isles
