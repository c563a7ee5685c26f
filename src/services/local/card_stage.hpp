#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/ref.hpp"
#include "services/local/card_faces.hpp"

namespace isles {
class World;
namespace ui {
class ScreenCanvas;
}
}  // namespace isles

namespace isles::services {

// A banner or medium rectangle on the screen. It starts hidden, and goes when this does.
class StripView {
 public:
  explicit StripView(Object& face);
  StripView(const StripView&) = delete;
  StripView& operator=(const StripView&) = delete;
  ~StripView();

  void SetVisible(bool visible);

 private:
  Ref<Object> face_;
};

// The system that shows the local services' cards, over everything and through every scene.
class CardStage {
 public:
  static constexpr float kRewardSeconds = 3.0F;

  explicit CardStage(World& world);

  // Pauses the game under the card until the player closes it; then resumes it and calls `closed`.
  // A rewarded card calls `rewarded` if it stays up long enough. False when a card is up already.
  bool Cover(Card card, std::function<void()> closed, std::function<void()> rewarded = {});
  // The format name of the full-screen ad on show; empty when there is none.
  std::string_view ad_on_show() const;

  std::unique_ptr<StripView> MakeStrip(Strip strip, Vec2 anchor);
  Vec2 SizeInPixels(Strip strip);

 private:
  struct Showing {
    Card card;
    CardFace face;
    std::function<void()> closed;
    std::function<void()> rewarded;
    float seconds_to_reward = 0.0F;
  };

  ui::ScreenCanvas& canvas();
  void CountDown(float seconds);
  void Close();

  World& world_;
  Ref<ui::ScreenCanvas> canvas_;
  std::optional<Showing> showing_;
};

}  // namespace isles::services
