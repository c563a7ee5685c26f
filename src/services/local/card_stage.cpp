/*
 * Puts one full-screen card at a time over the game, and strips behind it on the same canvas.
 * `showing_` holds the card with its callbacks, and its being empty is what lets Cover accept
 * another. The scheduled CountDown drives the reward, and a button's Close ends the showing.
 */
#include "services/local/card_stage.hpp"

#include <utility>

#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"

namespace isles::services {
namespace {

constexpr int kTopmostOrder = 10'000;

}  // namespace

StripView::StripView(Object& face) : face_(&face) { SetVisible(false); }

StripView::~StripView() {
  if (face_) face_->Destroy();
}

void StripView::SetVisible(bool visible) {
  if (face_) face_->SetActive(visible);
}

CardStage::CardStage(World& world) : world_(world) {
  world.Schedule(Phase::kServices, [this](float seconds) { CountDown(seconds); });
}

bool CardStage::Cover(Card card, std::function<void()> closed, std::function<void()> rewarded) {
  if (showing_) return false;
  Object& parent = canvas().object();
  world_.Build([&] {
    showing_.emplace(card, CardFace(parent, card, [this] { Close(); }), std::move(closed),
                     std::move(rewarded));
  });
  if (card == Card::kRewarded) {
    showing_->seconds_to_reward = kRewardSeconds;
    // Draws the full bar at once; no time is taken off.
    CountDown(0.0F);
  }
  world_.Pause(PauseReason::kCovered);
  return true;
}

std::string_view CardStage::ad_on_show() const {
  return showing_ && showing_->card != Card::kReview ? NameOf(showing_->card) : "";
}

std::unique_ptr<StripView> CardStage::MakeStrip(Strip strip, Vec2 anchor) {
  Object& face = BuildStrip(canvas().object(), strip, anchor);
  // Cards are built as the last child, so a strip made while one is up must not come after it.
  face.SetSiblingIndex(0);
  return std::make_unique<StripView>(face);
}

Vec2 CardStage::SizeInPixels(Strip strip) {
  canvas().FitScreen();
  // Rounded up: 90 units at a scale of 1.13 are 101.7 pixels, given as 102.
  return glm::ceil(SizeOf(strip) * canvas().scale_factor());
}

ui::ScreenCanvas& CardStage::canvas() {
  if (!canvas_) {
    Object& root = world_.AddRoot("placeholder_cards");
    root.KeepAcrossScenes();
    canvas_ = &ui::MakeScreenCanvas(root, kTopmostOrder);
  }
  return *canvas_;
}

void CardStage::CountDown(float seconds) {
  // Cards without a reward stay at zero and stop here. So does a rewarded one after its 3 seconds,
  // which keeps `rewarded` to one call.
  if (!showing_ || showing_->seconds_to_reward <= 0.0F) return;
  if (world_.paused(PauseReason::kBackground)) seconds = 0.0F;
  showing_->seconds_to_reward -= seconds;
  showing_->face.ShowCountdown(showing_->seconds_to_reward, kRewardSeconds);
  if (showing_->seconds_to_reward <= 0.0F && showing_->rewarded) showing_->rewarded();
}

void CardStage::Close() {
  // Two fingers can press the two buttons in one frame.
  if (!showing_) return;
  // Emptied and resumed before `closed` runs, so that `closed` may cover the game again without
  // losing the new card's pause.
  const Showing ended = *std::exchange(showing_, std::nullopt);
  ended.face.object().Destroy();
  world_.Resume(PauseReason::kCovered);
  ended.closed();
}

}  // namespace isles::services
