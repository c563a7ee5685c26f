#pragma once

#include <string_view>

#include "engine/scene/component.hpp"

namespace isles {

class BlackImageClick;
namespace ui {
class Image;
class RectTransform;
class Text;
struct Sprite;
}  // namespace ui

// A scroll that unrolls from its middle, over the backdrop. It is built open, and hides itself when
// it is created.
class ScrollPopup : public Component {
 public:
  BlackImageClick* blackImage = nullptr;
  // Uncovers the paper. Its pivot is its right edge.
  ui::RectTransform* middle_mask = nullptr;
  // The rods.
  Object* left = nullptr;
  Object* right = nullptr;

  // While the scroll is hidden the backdrop is some other screen's, and this does nothing.
  void TurnOffThisPopup() const;

 protected:
  void Unroll() const;

 private:
  void OnCreate() override;

  void ResetToMiddle() const;
  void UpdateWidth() const;

  float end_pos_x_ = 0.0F;
  float end_pos_x_left_ = 0.0F;
  float end_pos_x_right_ = 0.0F;
  Vec3 start_pos_middle_{0.0F};
  Vec3 start_pos_left_{0.0F};
  Vec3 start_pos_right_{0.0F};
};

// The active quest in full.
class PopupQuest final : public ScrollPopup {
 public:
  void ScrollOpen() const { Unroll(); }
};

// Whom to ask for a quest.
class PopupQuestSuggest final : public ScrollPopup {
 public:
  ui::Image* npc_icon = nullptr;
  ui::Text* suggest_text = nullptr;

  void ScrollOpen(const ui::Sprite* icon, std::string_view text) const;
};

}  // namespace isles
