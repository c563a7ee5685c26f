#pragma once

#include "services/review_client.hpp"

namespace isles::services {

class CardStage;
class ServiceLoop;

// The review flow without a store: a card that says so.
class LocalReview final : public ReviewClient {
 public:
  LocalReview(ServiceLoop& loop, CardStage& stage) : loop_(loop), stage_(stage) {}

  std::shared_ptr<const ReviewOperation> RequestReviewFlow() override;
  std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override;

 private:
  ServiceLoop& loop_;
  CardStage& stage_;
};

}  // namespace isles::services
