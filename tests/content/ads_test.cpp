/*
 * Runs the ad layer on local networks and checks its loads, retries, shows, rewards, payments and
 * banners. Launch restarts the services with merged settings, builds the layer and records its
 * channels; a test then acts through ads(), alters the server's conditions and moves time on with
 * RunSeconds. The parameterised cases run once for each network, whose expected differences stand
 * in a Network row.
 */
#include <cmath>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "content/loading/ad_layer.hpp"
#include "content/loading/shared_variables.hpp"
#include "services/local/local_ad_server.hpp"
#include "services/local/local_admob.hpp"
#include "services/services.hpp"
#include "support/services_test.hpp"
#include "tavrin/ads/ad_manager.hpp"
#include "tavrin/events/game_event_listener.hpp"

namespace isles {
namespace {

using tavrin::AdResult;
using tavrin::AdResultType;
using tavrin::AdvertiserType;
using tavrin::BannerPosition;
using testing::ElementsAre;
using testing::IsEmpty;

// Launch does not pass this on, so it has to agree with the block time that the ad layer is
// configured with.
constexpr float kBlockSeconds = 10.0F;

// The real ad layer on the local networks, and everything that it reports.
class AdLayerTest : public ServicesTest {
 protected:
  // The time is the world clock's at arrival, from which the tests work out the waits between
  // loads.
  struct Report {
    AdResult result;
    double time;
  };

  // The network choice and the test's own settings are parsed apart and merged, so `ads` can add
  // keys to the same section without naming the network again.
  void Launch(std::string_view network, std::string_view ads = "{}", bool disabled = false) {
    const std::string choice = fmt::format(
        R"({{"build": {{"ad_disable": {}}}, "ads": {{"network": "{}"}}}})", disabled, network);
    const std::string more = fmt::format(R"({{"ads": {}}})", ads);
    Restart(DataNode::Parse(choice, "choice").MergedWith(DataNode::Parse(more, "more")).ToJson());
    world().Build([&] { BuildAdLayer(world()); });
    auto& channels = world().Get<AdChannels>();
    Record(channels.app_open_load, loads_);
    // App open loads have a channel of their own but share this list. Record empties the list, so
    // both calls must come before the first report.
    Record(channels.load, loads_);
    Record(channels.show, shows_);
    Record(channels.paid, payments_);
    // Gives the layer time to start and the first loads time to report, so a test begins with that
    // round already in `loads_`.
    RunSeconds(1.0F);
  }

  void Record(tavrin::AdResultGameEvent& channel, std::vector<Report>& reports) {
    // A test may launch twice, and the second launch must not count the reports of the first.
    reports.clear();
    tavrin::Listen(world().AddRoot("recorder"), channel).Add([&](const AdResult& result) {
      // Results have to reach the game on the thread that runs it, whichever thread a network
      // answers on.
      EXPECT_EQ(std::this_thread::get_id(), main_thread_);
      reports.push_back({result, world().clock().time()});
    });
  }

  // Works on a copy, so filtering leaves the recorded list whole and the order of the reports
  // intact.
  static std::vector<Report> Of(std::string_view format, std::vector<Report> reports) {
    std::erase_if(reports, [&](const Report& report) { return report.result.adFormat != format; });
    return reports;
  }

  // A callback that notes its result in `answers_`.
  tavrin::AdCallback Note(const std::string& what) {
    // `what` is captured by value because the callback can run long after the Show call that took
    // it.
    return [this, what](const AdResult& result) {
      answers_.push_back(fmt::format("{} {} {}", what, NameOf(result.type), result.placement));
    };
  }

  static tavrin::TavrinAdManager& ads() { return tavrin::TavrinAdManager::Instance(); }
  services::AdConditions& conditions() { return world().Get<services::LocalAdServer>().conditions; }
  std::string_view OnShow() { return world().Get<services::CardStage>().ad_on_show(); }
  bool Seen(std::string_view strip) {
    return std::ranges::any_of(ui::Inspect(world()).labels, [&](const ui::LabelView& label) {
      // The slash after the strip's name keeps a longer name with the same beginning from
      // matching.
      return label.object->Path().starts_with(fmt::format("placeholder_cards/{}/", strip));
    });
  }

  const std::thread::id main_thread_ = std::this_thread::get_id();
  std::vector<Report> loads_;
  std::vector<Report> shows_;
  std::vector<Report> payments_;
  std::vector<std::string> answers_;
};

// What a test must expect to differ: `served_by` is the network name in a payment, `no_fill_code`
// the error of a load that finds no ad.
struct Network {
  const char* name;
  AdvertiserType advertiser;
  const char* served_by;
  const char* no_fill_code;
  float banner_width;
  bool rewards_with_ads_removed;
};

class AdsTest : public AdLayerTest, public testing::WithParamInterface<Network> {
 protected:
  // Hides the base version, so that a parameterised test cannot launch a network other than its
  // own.
  void Launch(std::string_view ads = "{}", bool disabled = false) {
    AdLayerTest::Launch(GetParam().name, ads, disabled);
  }
};

INSTANTIATE_TEST_SUITE_P(
    Networks, AdsTest,
    testing::Values(Network{"applovin", AdvertiserType::Applovin, "Placeholder", "NoFill", 0, true},
                    Network{"admob", AdvertiserType::Admob, "AdMob", "1", 427, false}),
    [](const auto& row) { return row.param.name; });

TEST_P(AdsTest, OnlyTheSelectedFormatsWithAUnitIdLoad) {
  // An empty id overrides the app open unit alone; the other formats keep theirs.
  Launch(fmt::format(R"({{"{}": {{"app_open": ""}}}})", GetParam().name));
  EXPECT_TRUE(ads().AdInitialized());
  EXPECT_FALSE(ads().appOpen->IsReady());
  EXPECT_TRUE(ads().interstitial->IsReady());
  EXPECT_TRUE(ads().rewardedVideo->IsReady());
  // The format without an id is skipped quietly: a failed load of it would show up in this list.
  EXPECT_EQ(loads_.size(), 4U);
  for (const Report& load : loads_) {
    EXPECT_EQ(load.result.type, AdResultType::Success);
    EXPECT_EQ(load.result.advertiser, GetParam().advertiser);
  }
  // The banner's size is published once it has loaded, even though it is not on screen yet.
  EXPECT_EQ(world().Get<SharedVariables>().bannerSize.Value(), Vec2(GetParam().banner_width, 43));
  EXPECT_FALSE(Seen("banner"));
}

TEST_P(AdsTest, FailedLoadsBackOffUntilOneSucceeds) {
  Launch(R"({"fill": false})");
  // Failures come at about 0, 2, 6, 14, 30, 62 and 126 seconds, so seven have been reported by now
  // and the next try is due near 190.
  RunSeconds(130.0F);
  conditions().fill = true;
  // Carries the clock past 190 seconds, where the eighth load succeeds.
  RunSeconds(64.0F);
  conditions().fill = false;
  // Using up the loaded ad forces a new load, which fails and shows whether the success has reset
  // the wait.
  ads().interstitial->Show("here", {});
  RunSeconds(0.1F);
  ASSERT_TRUE(Tap("ad_close"));
  RunSeconds(3.0F);

  const std::vector<Report> loads = Of("inter", loads_);
  ASSERT_EQ(loads.size(), 10U);
  const auto wait_after = [&](std::size_t i) {
    // Rounded down, because loading and the frame steps add a little to each wait.
    return std::floor(loads[i + 1].time - loads[i].time);
  };
  std::vector<double> waits;
  // Index 7 is left out: the gap after the success depends on when the test shows the ad, not on
  // the back-off.
  for (const std::size_t i : {0, 1, 2, 3, 4, 5, 6, 8}) waits.push_back(wait_after(i));
  EXPECT_THAT(waits, ElementsAre(2, 4, 8, 16, 32, 64, 64, 2));
  EXPECT_EQ(loads[0].result.type, AdResultType::Failed);
  EXPECT_EQ(loads[0].result.errorCode, GetParam().no_fill_code);
  EXPECT_EQ(loads[7].result.type, AdResultType::Success);
}

TEST_P(AdsTest, AFormatThatHasGivenUpLoadingStillReportsItsLastFailure) {
  Launch(R"({"fill": false})");
  // The first load has already failed during Launch, so this allows just the one retry that is
  // pending.
  ads().interstitial->maxRetry = 1;
  RunSeconds(30.0F);
  const std::vector<Report> loads = Of("inter", loads_);
  // Without the limit there would also be failures at about 6 and 14 seconds.
  ASSERT_EQ(loads.size(), 2U);
  EXPECT_EQ(loads[1].result.type, AdResultType::Failed);
  EXPECT_EQ(std::floor(loads[1].time - loads[0].time), 2);
}

TEST_P(AdsTest, AShownAdCoversTheGameHidesTheBannerPaysAndBlocksTheOthers) {
  Launch();
  conditions().revenue = 0.0015;
  ads().banner->Show("top");
  EXPECT_TRUE(Seen("banner"));

  ads().interstitial->Show("break", Note("closed"));
  // The ad stays open for longer than the block lasts, which shows that the block counts from the
  // closing and not from the showing.
  RunSeconds(2 * kBlockSeconds);
  EXPECT_EQ(OnShow(), "inter");
  EXPECT_TRUE(world().paused());
  EXPECT_FALSE(Seen("banner"));
  EXPECT_THAT(answers_, IsEmpty());
  ASSERT_EQ(Of("inter", payments_).size(), 1U);
  // The revenue is set as a double but reported as a float, hence the float literal.
  EXPECT_EQ(Of("inter", payments_)[0].result.revenue, 0.0015F);
  EXPECT_EQ(Of("inter", payments_)[0].result.networkName, GetParam().served_by);

  ASSERT_TRUE(Tap("ad_close"));
  // Stops half a second short of the end of the block.
  RunSeconds(kBlockSeconds - 0.5F);
  EXPECT_TRUE(Seen("banner"));
  EXPECT_FALSE(ads().interstitial->IsReady());
  // Rewarded ads are exempt from the block, since the player asks for them.
  EXPECT_TRUE(ads().rewardedVideo->IsReady());
  ads().appOpen->Show("return", Note("blocked"));
  // No time passes after the refused Show, so its callback must have been answered within the
  // call.
  EXPECT_THAT(answers_, ElementsAre("closed Success break", "blocked Unavailable return"));
  EXPECT_EQ(shows_.size(), 2U);

  RunSeconds(1.0F);
  EXPECT_TRUE(ads().interstitial->IsReady());
  EXPECT_TRUE(ads().appOpen->IsReady());
}

TEST_P(AdsTest, AnAdThatCannotBeDisplayedFailsLoadsAgainAndGivesTheBannerBack) {
  // The ad still loads here; only putting it on screen fails.
  Launch(R"({"display": false})");
  ads().banner->Show("top");
  ads().rewardedVideo->Show("chest", Note("ended"), Note("reward"));
  RunSeconds(1.0F);
  // A single answer also proves that the reward callback did not run.
  EXPECT_THAT(answers_, ElementsAre("ended Failed chest"));
  EXPECT_NE(shows_.at(0).result.errorMessage, "");
  EXPECT_FALSE(world().paused());
  EXPECT_TRUE(Seen("banner"));
  EXPECT_TRUE(ads().rewardedVideo->IsReady());
}

TEST_P(AdsTest, TheRewardIsEarnedOnlyByWatchingToTheEnd) {
  Launch();
  ads().rewardedVideo->Show("early", Note("ended"), Note("reward"));
  // Too early for the button that ends a fully watched ad, though the ad can already be closed.
  RunSeconds(2.8F);
  EXPECT_FALSE(Tap("continue"));
  ASSERT_TRUE(Tap("ad_close"));
  // Leaves time for a late reward, which would then appear among the answers.
  RunSeconds(5.0F);
  EXPECT_THAT(answers_, ElementsAre("ended Success early"));
  // Closing an ad brings back only a banner that was wanted, and none was shown here.
  EXPECT_FALSE(Seen("banner"));

  answers_.clear();
  ads().rewardedVideo->Show("whole", Note("ended"), Note("reward"));
  RunSeconds(10.0F);
  ASSERT_TRUE(Tap("continue"));
  // The reward is given before the ad is reported as ended.
  EXPECT_THAT(answers_, ElementsAre("reward Success whole", "ended Success whole"));
}

TEST_P(AdsTest, ARefusedOfferDoesNotTakeTheRewardOfTheAdThatIsPlaying) {
  Launch();
  ads().rewardedVideo->Show("chest", {}, Note("gold"));
  // Refused because the first ad is playing; its callbacks must not replace those already held.
  ads().rewardedVideo->Show("shop", Note("refused"), Note("boat"));
  // Long enough to earn the reward while the ad is still open, so nothing is tapped and no end is
  // reported for the chest.
  RunSeconds(4.0F);
  EXPECT_THAT(answers_, ElementsAre("refused Unavailable shop", "gold Success chest"));
}

TEST_P(AdsTest, DisabledAdsNeverStartAndRemovedOnesNeverInterrupt) {
  Launch("{}", true);
  EXPECT_FALSE(ads().AdInitialized());
  EXPECT_FALSE(ads().rewardedVideo->IsReady());
  EXPECT_THAT(loads_, IsEmpty());

  Launch(R"({"removed": true})");
  EXPECT_TRUE(ads().AdInitialized());
  EXPECT_FALSE(ads().interstitial->IsReady());
  EXPECT_FALSE(ads().appOpen->IsReady());
  // Whether rewarded ads survive the removal of ads depends on the network.
  EXPECT_EQ(ads().rewardedVideo->IsReady(), GetParam().rewards_with_ads_removed);
}

TEST_P(AdsTest, RemovingAdsTakesTheBannerAndItsSpaceAway) {
  Launch();
  ads().banner->Show("top");
  auto& shared = world().Get<SharedVariables>();
  shared.adRemoved.Assign(true);
  // Waits long enough to catch a banner that a later load would bring back.
  RunSeconds(40.0F);
  EXPECT_FALSE(Seen("banner"));
  EXPECT_EQ(shared.bannerSize.Value(), Vec2(0.0F));
}

TEST_F(AdLayerTest, TheMediumRectangleComesBackOnlyWhileItIsWanted) {
  // Without a block time the second interstitial can be shown a second after the first has closed.
  Launch("applovin", R"({"block_seconds": 0})");
  ads().MRec->Show("menu");
  for (const bool wanted : {true, false}) {
    ads().interstitial->Show("break", {});
    RunSeconds(0.1F);
    EXPECT_FALSE(Seen("mrec"));
    // Hidden while the interstitial covers it, so the closing must consult the latest wish and not
    // what was on screen before.
    if (!wanted) ads().MRec->Hide();
    ASSERT_TRUE(Tap("ad_close"));
    RunSeconds(1.0F);
    EXPECT_EQ(Seen("mrec"), wanted);
  }
}

// The local network, but for a banner that keeps the requests it is given.
class RequestSpy final : public services::LocalAdmob {
 public:
  using LocalAdmob::LocalAdmob;

  std::unique_ptr<services::AdmobBannerView> CreateBanner(const std::string&, Vec2,
                                                          services::AdmobAnchor) override {
    // Each view writes to the spy's one list, so requests from different banners are counted
    // together.
    return std::make_unique<View>(requests);
  }

  std::vector<services::AdmobRequest> requests;

 private:
  struct View final : services::AdmobBannerView {
    explicit View(std::vector<services::AdmobRequest>& requests) : requests(requests) {}
    // Dropping the events means that no load ever succeeds or fails, so no retry can add a
    // request.
    void Attach(Events) override {}
    void Load(const services::AdmobRequest& request) override { requests.push_back(request); }
    void Show() override {}
    void Hide() override {}
    Vec2 SizeInPixels() const override { return {}; }

    std::vector<services::AdmobRequest>& requests;
  };
};

TEST_F(AdLayerTest, AdmobBannersAskForTheirEdgeAndRefusePlacesThatTheyCannotTake) {
  Launch("admob");
  // The formats still hold callbacks into the first client, so it stays.
  auto& services = world().Get<services::Services>();
  auto spy = std::make_unique<RequestSpy>(world().Get<services::LocalAdServer>());
  // Taken before the move, and still valid after it, as the spy itself stays at the same address.
  std::vector<services::AdmobRequest>& requests = spy->requests;
  const auto first_client = std::exchange(services.admob, std::move(spy));

  ads().collapsibleBanner->Load();
  ads().collapsibleBanner->position = BannerPosition::TopCenter;
  ads().collapsibleBanner->Load();
  ASSERT_EQ(requests.size(), 2U);
  EXPECT_EQ(requests[0].extras["collapsible"], "bottom");
  EXPECT_EQ(requests[1].extras["collapsible"], "top");
  const std::string id = requests[0].extras["collapsible_request_id"];
  // The textual form of a UUID: groups of 8, 4, 4, 4 and 12 hexadecimal digits.
  EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  // Each load has to carry a fresh id.
  EXPECT_NE(id, requests[1].extras["collapsible_request_id"]);

  // A collapsible banner names a top or bottom edge, and a corner is refused instead of being
  // rounded to one.
  ads().collapsibleBanner->position = BannerPosition::TopLeft;
  EXPECT_THROW(ads().collapsibleBanner->Load(), std::out_of_range);
  ads().banner->position = BannerPosition::CenterLeft;
  EXPECT_THROW(ads().banner->Load(), std::out_of_range);
  // The refused place leaves the banner free to load again.
  ads().banner->position = BannerPosition::BottomCenter;
  ads().banner->Load();
  // Two collapsible loads and this one: neither refused place reached the network.
  EXPECT_EQ(requests.size(), 3U);
}

}  // namespace
}  // namespace isles
