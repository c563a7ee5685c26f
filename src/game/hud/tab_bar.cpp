/*
 * Switches a tab's form and moves it by just the change in `offset`, so repeated calls don't add
 * up.
 */
#include "game/hud/tab_bar.hpp"

namespace isles {

void SlidingTab::Show(bool selected, Vec2 offset) {
  selfObject->SetActive(!selected);
  selectedObject->SetActive(selected);
  transform().SetLocalPosition(transform().local_position() + Vec3(offset - offset_, 0.0F));
  offset_ = offset;
}

}  // namespace isles
