#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.hpp"
#include "game/analytics/event_data.hpp"

namespace isles {

class ItemUIElement;
class PlayerItemBagManager;
namespace ui {
class Image;
class Text;
}  // namespace ui

// The inventory's one action button, and the rules of equipping and unequipping each kind of item.
// It is bound to one action on one tile at a time.
class ItemUIInteractButton final : public Component {
 public:
  ui::Text* button_text = nullptr;
  EventDataAccessoriesEquippedGameEvent* event_accessory = nullptr;
  EventDataSkinChoiceGameEvent* event_skin = nullptr;

  // To be bound to the button's press: runs the action.
  void Press() const;

  // Buying is the shops' own business, so this press does nothing.
  void SetBuyScreen();
  void SetUseScreen(ItemUIElement& tile, PlayerItemBagManager& bag);
  void SetEquipScreen(ItemUIElement& tile, PlayerItemBagManager& bag);
  void SetUnEquipScreen(ItemUIElement& tile, PlayerItemBagManager& bag);

  // A fruit is eaten only once the player has confirmed it, unless `isUseWhenStart`. A tile without
  // an item, or with one that has no slot, changes nothing.
  void EquipClick(ItemUIElement& tile, PlayerItemBagManager& bag, bool isUseWhenStart);
  void ConfirmEquipFruit(ItemUIElement& tile, PlayerItemBagManager& bag);
  void UnEquipClick(ItemUIElement& tile, PlayerItemBagManager& bag);

 private:
  void Bind(std::string_view word, std::function<void()> action);

  std::function<void()> action_;
};

// Asks before a fruit is eaten: it leaves the bag for good, and makes the sea harmful.
class ConfirmEatFruit final : public Component {
 public:
  // The preview figure, which is hidden meanwhile.
  Object* doll = nullptr;
  PlayerItemBagManager* playerBag = nullptr;
  ui::Image* item_icon = nullptr;
  ui::Text* item_name = nullptr;

  void SetUpInformation(ItemUIInteractButton& button, ItemUIElement& tile);
  void YesBtn();
  void NoBtn();

 private:
  ItemUIInteractButton* temp_btn_ = nullptr;
  ItemUIElement* temp_item_ = nullptr;
};

}  // namespace isles
