/*
 * Turns the ad server's answers into AdMob callbacks. A filled load yields a FullscreenAd, which
 * presents its card once asked to show; a banner wraps a LocalAdView. Results pass through
 * CallFromAnotherThread, while RunOnMainThread brings the caller's work back by way of the loop.
 */
#include "services/local/local_admob.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <thread>
#include <utility>

#include "services/local/local_ad_server.hpp"
#include "services/local/service_loop.hpp"

namespace isles::services {
namespace {

// In the order of AdmobAnchor.
constexpr std::array<glm::vec2, 7> kPlaces{{{0.5F, 1.0F},
                                            {0.5F, 0.0F},
                                            {0.0F, 1.0F},
                                            {1.0F, 1.0F},
                                            {0.0F, 0.0F},
                                            {1.0F, 0.0F},
                                            {0.5F, 0.5F}}};

AdmobError NoFill() { return {1, "No ad is available."}; }
AdmobError DisplayFailed() { return {2, "The ad could not be displayed."}; }

// Millionths of the currency unit, rounded to the nearest: 0.0125 becomes 12500.
std::int64_t Micros(double revenue) { return std::llround(revenue * 1e6); }

// The join lets the thread borrow the callback and arguments by reference. It also blocks the
// calling thread, so a callback must not wait for work that this thread has yet to do. An empty
// callback starts no thread.
template <typename Callback, typename... Args>
void CallFromAnotherThread(const Callback& callback, const Args&... args) {
  if (callback) std::thread([&] { callback(args...); }).join();
}

Card CardOf(AdmobAdKind kind) {
  if (kind == AdmobAdKind::kAppOpen) return Card::kAppOpen;
  return kind == AdmobAdKind::kRewarded ? Card::kRewarded : Card::kInterstitial;
}

class FullscreenAd final : public AdmobFullscreenAd {
 public:
  FullscreenAd(LocalAdServer& server, Card card) : server_(server), card_(card) {}

  void Attach(Events events) override { events_ = std::move(events); }
  bool CanShow() const override { return !used_; }

  void Show(std::function<void()> rewarded) override {
    // Spent as soon as it is asked to show, even if the display then fails; another showing takes
    // another load.
    used_ = true;
    // The callbacks are copied, so they outlast this ad object if its owner drops it while the
    // card is up. Events attached after this point are not seen by this showing.
    server_.Present(
        card_,
        {.paid = [paid = events_.paid](
                     double revenue) { CallFromAnotherThread(paid, Micros(revenue)); },
         .rewarded = [rewarded] { CallFromAnotherThread(rewarded); },
         .closed = [closed = events_.closed] { CallFromAnotherThread(closed); },
         .failed = [failed = events_.failed] { CallFromAnotherThread(failed, DisplayFailed()); }});
  }

 private:
  LocalAdServer& server_;
  Card card_;
  Events events_;
  bool used_ = false;
};

class BannerView final : public AdmobBannerView {
 public:
  // `size` is only reported back by SizeInPixels; the strip gets its own size from its kind.
  BannerView(LocalAdServer& server, glm::vec2 size, glm::vec2 place)
      : size_(size),
        view_(server, Strip::kBanner, place,
              {.load_ended = [this](bool filled) { ReportLoad(filled); },
               .paid = [this](double revenue) { ReportRevenue(revenue); }}) {}

  void Attach(Events events) override { events_ = std::move(events); }
  void Load(const AdmobRequest& /*request*/) override { view_.Load(); }
  void Show() override { view_.SetShown(true); }
  void Hide() override { view_.SetShown(false); }
  glm::vec2 SizeInPixels() const override { return size_; }

 private:
  void ReportLoad(bool filled) const {
    if (filled) {
      CallFromAnotherThread(events_.loaded);
    } else {
      CallFromAnotherThread(events_.load_failed, NoFill());
    }
  }
  void ReportRevenue(double revenue) const { CallFromAnotherThread(events_.paid, Micros(revenue)); }

  glm::vec2 size_;
  Events events_;
  // Declared after `events_`, which its callbacks read through `this`: it is built after them and
  // destroyed before them.
  LocalAdView view_;
};

}  // namespace

void LocalAdmob::Initialize(std::function<void()> done) {
  server_.loop().After(LocalAdServer::kStartSeconds,
                       [done = std::move(done)] { CallFromAnotherThread(done); });
}

void LocalAdmob::RunOnMainThread(std::function<void()> work) {
  server_.loop().Post(std::move(work));
}

void LocalAdmob::Load(AdmobAdKind kind, const std::string& /*unit_id*/,
                      const AdmobRequest& /*request*/, LoadCompletion done) {
  server_.Load([this, kind, done = std::move(done)](bool filled) {
    if (filled) {
      // The completion gets either an ad and no error, or a null ad and an error.
      CallFromAnotherThread(done, std::make_shared<FullscreenAd>(server_, CardOf(kind)),
                            std::nullopt);
    } else {
      CallFromAnotherThread(done, nullptr, NoFill());
    }
  });
}

glm::vec2 LocalAdmob::AdaptiveBannerSize() const {
  return server_.stage().SizeInPixels(Strip::kBanner);
}

std::unique_ptr<AdmobBannerView> LocalAdmob::CreateBanner(const std::string& /*unit_id*/,
                                                          glm::vec2 size, AdmobAnchor anchor) {
  // The enumerator's value is the index, so 1 gives (0.5, 0), the middle of the bottom edge. A
  // value past the table throws.
  return std::make_unique<BannerView>(server_, size, kPlaces.at(static_cast<std::size_t>(anchor)));
}

}  // namespace isles::services
