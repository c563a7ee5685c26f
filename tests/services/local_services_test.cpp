/*
 * Checks the local services of a world: analytics, browser, review and rewarded card. Waits are
 * simulated frames rather than real time. Results are read from the data folder, the returned
 * requests and the world's pause state.
 */
#include <filesystem>
#include <string>

#include "services/local/card_stage.hpp"
#include "services/local/local_analytics.hpp"
#include "services/local/local_browser.hpp"
#include "services/services.hpp"
#include "support/services_test.hpp"

namespace isles::services {
namespace {

using LocalServicesTest = ServicesTest;

TEST_F(LocalServicesTest, AFullAnalyticsFileIsRotated) {
  const std::string nearly_full(LocalAnalytics::kFullBytes - 40, '\n');
  // Each event line here is 29 bytes with its newline: the first fits into the 40 bytes left, the
  // second does not fit into the remaining 11 and starts a new file.
  folder.Write("analytics.jsonl", nearly_full);
  Restart();
  world().Get<Services>().analytics->LogEvent("fits", {});
  world().Get<Services>().analytics->LogEvent("next", {});
  EXPECT_EQ(ReadFile(folder.path() / "analytics.jsonl"), "{\"event\":\"next\",\"params\":{}}\n");
  // Compared by hand, since EXPECT_EQ would print the whole file on a mismatch.
  EXPECT_TRUE(ReadFile(folder.path() / "analytics.1.jsonl") ==
              nearly_full + "{\"event\":\"fits\",\"params\":{}}\n");
}

TEST_F(LocalServicesTest, TheBrowserOpensWebAddressesOnly) {
  EXPECT_TRUE(IsWebAddress("https://example.com/privacy?lang=zh&v=2"));
  for (const char* address : {"", "file:///etc/passwd", "--help", "javascript:alert(1)",
                              "https://example.com/ --flag", "https://example.com/\nx"}) {
    // Asserted, so that an address wrongly accepted ends the test before Open gets it.
    ASSERT_FALSE(IsWebAddress(address)) << address;
    EXPECT_FALSE(world().Get<Services>().browser->Open(address));
  }
}

TEST_F(LocalServicesTest, TheReviewCoversTheGameUntilItIsClosed) {
  ReviewClient& review = *world().Get<Services>().review;
  const auto request = review.RequestReviewFlow();
  EXPECT_FALSE(request->done);
  RunSeconds(0.1F);
  ASSERT_TRUE(request->done);

  const auto launch = review.LaunchReviewFlow(request->info);
  // A launch while another is open fails on its own and leaves the first one waiting.
  const auto second = review.LaunchReviewFlow(request->info);
  RunSeconds(5.0F);
  EXPECT_TRUE(world().paused());
  EXPECT_FALSE(launch->done);
  EXPECT_EQ(second->error, ReviewError::kLaunchFailed);

  ASSERT_TRUE(Tap("close"));
  EXPECT_FALSE(world().paused());
  EXPECT_TRUE(launch->done);
  EXPECT_EQ(launch->error, ReviewError::kNone);
}

TEST_F(LocalServicesTest, ARewardIsNotEarnedInTheBackground) {
  bool rewarded = false;
  world().Get<CardStage>().Cover(
      Card::kRewarded, [] {}, [&] { rewarded = true; });
  world().Pause(PauseReason::kBackground);
  // Background time adds nothing: the reward falls due between 2.9 and 3.1 seconds after the
  // resume.
  RunSeconds(10.0F);
  world().Resume(PauseReason::kBackground);
  RunSeconds(2.9F);
  EXPECT_FALSE(rewarded);
  EXPECT_TRUE(world().paused());
  RunSeconds(0.2F);
  EXPECT_TRUE(rewarded);
}

}  // namespace
}  // namespace isles::services
