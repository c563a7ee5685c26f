#pragma once

#include <functional>
#include <string_view>

#include "engine/core/data.hpp"
#include "engine/core/math.hpp"

namespace isles {
class Object;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace isles

// How the placeholders look. Their words and pictures are in data/placeholder_cards.json.
namespace isles::services {

// What covers the game, and what shares the screen with it.
enum class Card { kAppOpen, kInterstitial, kRewarded, kReview };
enum class Strip { kBanner, kRectangle };

std::string_view NameOf(Card card);
// In canvas units.
Vec2 SizeOf(Strip strip);

// A strip whose `anchor` lies on the same point of `parent`.
Object& BuildStrip(Object& parent, Strip strip, Vec2 anchor);

// A full-screen card, built as the last child of `parent`. Its buttons call `close`.
class CardFace {
 public:
  CardFace(Object& parent, Card card, const std::function<void()>& close);

  Object& object() const { return *root_; }
  // For a rewarded card. With no seconds left, the bar gives way to the button.
  void ShowCountdown(float seconds_left, float seconds_in_all);

 private:
  void BuildCountdown(Object& window);

  DataNode words_;
  Object* root_;
  Object* button_ = nullptr;
  Object* countdown_ = nullptr;
  ui::Image* countdown_fill_ = nullptr;
  ui::Text* countdown_label_ = nullptr;
  ui::Text* headline_ = nullptr;
};

}  // namespace isles::services
