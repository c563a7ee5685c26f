#pragma once

#include <string>

#include "engine/scene/component.hpp"

// What the three shops have in common.
namespace isles {

class ItemBase_SO;
class PlayerGoldManager;
enum class GoldChangeReason;
namespace ui {
class Image;
class Layout;
class ScrollView;
class Text;
}  // namespace ui

// Takes the price from the wallet, if it holds that much.
bool TryPay(PlayerGoldManager& wallet, int price, GoldChangeReason reason);
// "watched/required".
std::string AdCounter(int watched, int required);

// A shop's scrolling list.
struct ShopList {
  ui::ScrollView* scroll = nullptr;
  // Enabled only for the frame after a change.
  ui::Layout* layout = nullptr;
  float row_height = 0.0F;
  float between_item_spacing = 0.0F;
  float top_spacing = 0.0F;
  float bottom_spacing = 0.0F;

  void ResizeContentRect(int lines) const;
  // To be started on the shop.
  Routine Regroup() const;
  void ScrollToTop() const;
};

// An item's name, inked by its rarity, and its picture.
struct ItemHeading {
  ui::Text* item_name = nullptr;
  ui::Image* item_icon = nullptr;

  void Show(const ItemBase_SO& item) const;
};

// One row of the item shop or the boat shop.
class ShopSlot : public Component {
 public:
  Object* selected = nullptr;
  ui::Image* rarity_bg = nullptr;
  ui::Image* item_icon = nullptr;
  ui::Text* item_name = nullptr;
  ui::Text* item_price = nullptr;

 protected:
  void Draw(const ItemBase_SO& item) const;

 private:
  void OnCreate() override { selected->SetActive(false); }
};

// Fits a label that shares a row with an icon, such as the price on a buy button.
class BuyButtonText final : public Component {
 public:
  ui::Text* text = nullptr;
  ui::Layout* horizontalLayoutGroup = nullptr;
  float text_size_y = 40.0F;
  float text_size_x = 18.0F;

  // The label never grows wider than it was built.
  void UpdateTextSize();

 private:
  float max_x_ = 0.0F;
};

// The popup that shows off what was just bought.
class NewItemConfirmUI final : public Component {
 public:
  ItemHeading heading;

  void NewItemOpen(const ItemBase_SO& item);
  void ConfirmPress() { object().SetActive(false); }
};

}  // namespace isles
