/*
 * Hands out operations that are still pending and completes them from the loop, so callers keep
 * the shared operation and watch `done`.
 */
#include "services/local/local_review.hpp"

#include "services/local/card_stage.hpp"
#include "services/local/service_loop.hpp"

namespace isles::services {

std::shared_ptr<const ReviewOperation> LocalReview::RequestReviewFlow() {
  auto operation = std::make_shared<ReviewOperation>();
  loop_.Post([operation] { operation->done = true; });
  return operation;
}

std::shared_ptr<const ReviewOperation> LocalReview::LaunchReviewFlow(const ReviewInfo& /*info*/) {
  auto operation = std::make_shared<ReviewOperation>();
  loop_.Post([this, operation] {
    const auto finish = [operation] { operation->done = true; };
    // When covered, `finish` waits for the player to close the card; otherwise the error is set
    // before `done`.
    if (stage_.Cover(Card::kReview, finish)) return;
    operation->error = ReviewError::kLaunchFailed;
    finish();
  });
  return operation;
}

}  // namespace isles::services
