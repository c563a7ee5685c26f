/*
 * Answers ad requests through the service loop, reading `conditions` when the answer falls due,
 * not when it was asked for. Full-screen ads go to the card stage, while each view keeps its own
 * strip and flags.
 */
#include "services/local/local_ad_server.hpp"

#include <utility>

#include "services/local/service_loop.hpp"

namespace isles::services {

void LocalAdServer::Load(std::function<void(bool filled)> done) {
  loop_.After(kLoadSeconds, [this, done = std::move(done)] { done(conditions.fill); });
}

void LocalAdServer::Present(Card card, Showing showing) {
  loop_.Post([this, card, showing = std::move(showing)] {
    if (!conditions.display || !stage_.Cover(card, showing.closed, showing.rewarded)) {
      showing.failed();
      return;
    }
    showing.paid(conditions.revenue);
  });
}

LocalAdView::LocalAdView(LocalAdServer& server, Strip strip, glm::vec2 anchor, Events events)
    : server_(server),
      strip_(server.stage().MakeStrip(strip, anchor)),
      events_(std::move(events)) {}

void LocalAdView::Load() {
  server_.Load([this, alive = std::weak_ptr(self_)](bool filled) {
    if (alive.expired()) return;
    if (filled) {
      loaded_ = true;
      paid_ = false;
      Redraw();
    }
    events_.load_ended(filled);
  });
}

void LocalAdView::SetShown(bool shown) {
  shown_ = shown;
  Redraw();
}

void LocalAdView::RefreshEvery(float seconds) {
  server_.loop().After(seconds, [this, seconds, alive = std::weak_ptr(self_)] {
    if (alive.expired()) return;
    // A loaded ad that is hidden is kept, but the timer goes on either way.
    if (shown_ || !loaded_) Load();
    RefreshEvery(seconds);
  });
}

void LocalAdView::Redraw() {
  const bool seen = loaded_ && shown_;
  strip_->SetVisible(seen);
  // One payment per loaded ad: show, hide and show again pays once. While unseen, `paid_` is left
  // alone.
  if (!seen || std::exchange(paid_, true)) return;
  server_.loop().Post([this, alive = std::weak_ptr(self_)] {
    if (!alive.expired()) events_.paid(server_.conditions.revenue);
  });
}

}  // namespace isles::services
