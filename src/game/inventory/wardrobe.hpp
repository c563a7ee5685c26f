#pragma once

#include "engine/scene/world.hpp"
#include "engine/ui/pointer.hpp"
#include "game/inventory/sort_tab.hpp"

namespace isles {

class Animator;
struct AnimatorController;
class BlackImageClick;
class InventoryOpenButton;
class PlayerInventoryScreen;

// Turns the inventory screen into the wardrobe, and back.
class CosmeticButton final : public Component {
 public:
  PlayerInventoryScreen* playerInventoryScreen = nullptr;
  InventoryOpenButton* inventoryOpenButton = nullptr;
  SortTabCosmetic* sortTabCosmetic_btn = nullptr;
  BlackImageClick* blackImage = nullptr;
  // What only the inventory shows: stats, weapon and accessory slots, its tabs.
  Object* inventory_layout = nullptr;
  // What only the wardrobe shows: cosmetic slots, its tabs.
  Object* wardrobe_layout = nullptr;

  // The preview figure, and where it is in the inventory ("old") and in the wardrobe ("new").
  Object* t_pos_doll = nullptr;
  Vec3 oldLocalPos{0.0F, 41.0F, -176.0F};
  Vec3 oldScale{1800.0F};
  Vec3 newLocalPos{-37.0F, -63.0F, -176.0F};
  Vec3 newScale{2200.0F};

  void ButtonPress();
  // Opens the screen as the wardrobe, on its first tab.
  void ShowCosmesticScreen();
  // Goes back to the inventory's layout; it neither opens nor closes the screen.
  void HideCosmesticScreen() { ShowLayout(false); }

 private:
  void ShowLayout(bool wardrobe);
};

// The preview figure.
class BasePlayerTPose final : public Component {
 public:
  Animator* selfAnimator = nullptr;
  const AnimatorController* idle_controller = nullptr;

  void SetDefaultController() const;
};

// Turns the preview figure at a steady rate for as long as a finger on it moves sideways. The
// figure faces front again whenever this is shown.
class PaperDoll final : public Component, public ui::PointerHandler, public ui::DragHandler {
 public:
  BasePlayerTPose* player_model = nullptr;
  Prefab<BasePlayerTPose> model_template;
  Object* self_doll = nullptr;
  // In degrees a second.
  float rotationSpeed = 300.0F;

  // Stands another figure under `self_doll`, at the size of the interface's units.
  BasePlayerTPose& UpdateDoll() const;

  void OnPointerDown(const ui::PointerEvent& event) override;
  void OnDrag(const ui::PointerEvent& event) override { touch_x_ = event.position.x; }
  void OnPointerUp(const ui::PointerEvent& /*event*/) override { is_rotating_ = false; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  Vec3 origin_position_{0.0F};
  Quat origin_rotation_ = kNoRotation;
  bool is_rotating_ = false;
  float touch_x_ = 0.0F;
  float last_x_ = 0.0F;
};

}  // namespace isles
