#pragma once

#include <memory>
#include <string>

namespace isles::services {

enum class ReviewError { kNone, kRequestFailed, kLaunchFailed };

// The store's ticket for one review flow.
struct ReviewInfo {
  std::string token;
};

// A step of the review that is under way. A routine waits until it is `done`.
struct ReviewOperation {
  bool done = false;
  ReviewError error = ReviewError::kNone;
  ReviewInfo info;  // What a successful request gives.
};

// The store's in-app review. Operations finish later, on the main thread.
class ReviewClient {
 public:
  virtual ~ReviewClient() = default;

  virtual std::shared_ptr<const ReviewOperation> RequestReviewFlow() = 0;
  // Covers the game with the store's card; done when the player has closed it.
  virtual std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

}  // namespace isles::services
