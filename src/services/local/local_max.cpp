/*
 * Keeps the state of each ad by unit, a pair of kind and id, and reports what happens to the
 * subscribers of that kind. Full-screen ads pass from LoadAd through `ready_` to ShowAd; views
 * live in `views_` from CreateView to DestroyView and load by themselves. Both take their ads from
 * the shared server, and their outcomes meet in Report.
 */
#include "services/local/local_max.hpp"

#include <array>
#include <cstddef>

#include "services/local/service_loop.hpp"

namespace isles::services {
namespace {

constexpr float kRefreshSeconds = 30.0F;
// A desktop has no density to speak of: one unit is one pixel.
constexpr float kDpi = 160.0F;

// In the order of MaxAnchor.
constexpr std::array<glm::vec2, 9> kPlaces{{{0.0F, 1.0F},
                                            {0.5F, 1.0F},
                                            {1.0F, 1.0F},
                                            {0.5F, 0.5F},
                                            {0.0F, 0.5F},
                                            {1.0F, 0.5F},
                                            {0.0F, 0.0F},
                                            {0.5F, 0.0F},
                                            {1.0F, 0.0F}}};

MaxAdInfo Info(double revenue = 0.0) { return {"Placeholder", revenue}; }

Card CardOf(MaxAdKind kind) {
  if (kind == MaxAdKind::kAppOpen) return Card::kAppOpen;
  return kind == MaxAdKind::kRewarded ? Card::kRewarded : Card::kInterstitial;
}

}  // namespace

// `event` picks which callback of MaxAdEvents to call, so one loop serves them all. Subscribers of
// the same kind are called in the order they subscribed, and those that left the callback empty
// are passed over.
template <typename Event, typename Detail>
void LocalMax::Report(const Unit& unit, Event MaxAdEvents::*event, const Detail& detail) {
  for (const auto& [kind, events] : subscribers_) {
    if (kind == unit.first && events.*event) (events.*event)(unit.second, detail);
  }
}

void LocalMax::Initialize(std::function<void()> done) {
  server_.loop().After(LocalAdServer::kStartSeconds, [this, done = std::move(done)] {
    // Set first, so that `done` already finds IsInitialized true.
    initialized_ = true;
    done();
  });
}

void LocalMax::Subscribe(MaxAdKind kind, MaxAdEvents events) {
  subscribers_.emplace(kind, std::move(events));
}

void LocalMax::LoadAd(MaxAdKind kind, const std::string& unit_id) {
  server_.Load([this, unit = Unit(kind, unit_id)](bool filled) {
    // Marked before the report, so a `loaded` handler can show the ad straight away. A load
    // without fill leaves an earlier ad ready.
    if (filled) ready_.insert(unit);
    ReportLoad(unit, filled);
  });
}

bool LocalMax::IsAdReady(MaxAdKind kind, const std::string& unit_id) const {
  return ready_.contains({kind, unit_id});
}

void LocalMax::ShowAd(MaxAdKind kind, const std::string& unit_id) {
  const Unit unit(kind, unit_id);
  const auto failed = [this, unit] {
    Report(unit, &MaxAdEvents::display_failed,
           MaxError{"DisplayFailed", "The ad could not be displayed."});
  };
  // Erasing both tests for an ad and uses it up, so a second ShowAd needs a new load even if this
  // display fails.
  if (ready_.erase(unit) == 0) {
    // Posted, so the caller does not get the failure from within its own call.
    server_.loop().Post(failed);
    return;
  }
  server_.Present(
      CardOf(kind),
      {.paid = [this, unit](double revenue) { ReportRevenue(unit, revenue); },
       .rewarded = [this, unit] { Report(unit, &MaxAdEvents::reward_received, Info()); },
       .closed = [this, unit] { Report(unit, &MaxAdEvents::hidden, Info()); },
       .failed = failed});
}

void LocalMax::CreateView(MaxAdKind kind, const std::string& unit_id, MaxAnchor anchor) {
  const Unit unit(kind, unit_id);
  const LocalAdView::Events events{
      .load_ended = [this, unit](bool filled) { ReportLoad(unit, filled); },
      .paid = [this, unit](double revenue) { ReportRevenue(unit, revenue); }};
  const Strip strip = kind == MaxAdKind::kMrec ? Strip::kRectangle : Strip::kBanner;
  const glm::vec2& place = kPlaces.at(static_cast<std::size_t>(anchor));
  // Built in place, as the view's pending work holds its address. A unit that already has a view
  // keeps it, with its old anchor and visibility, and merely loads again.
  views_.try_emplace(unit, server_, strip, place, events).first->second.Load();
}

void LocalMax::StartAutoRefresh(MaxAdKind kind, const std::string& unit_id) {
  // Without a view for the unit this does nothing, as with showing and hiding.
  if (LocalAdView* view = FindView({kind, unit_id})) view->RefreshEvery(kRefreshSeconds);
}

void LocalMax::ShowView(MaxAdKind kind, const std::string& unit_id) {
  if (LocalAdView* view = FindView({kind, unit_id})) view->SetShown(true);
}

void LocalMax::HideView(MaxAdKind kind, const std::string& unit_id) {
  if (LocalAdView* view = FindView({kind, unit_id})) view->SetShown(false);
}

void LocalMax::DestroyView(MaxAdKind kind, const std::string& unit_id) {
  // Takes the strip off the screen and expires the view's token, so loads and refreshes still
  // pending end quietly.
  views_.erase({kind, unit_id});
}

float LocalMax::AdaptiveBannerHeight(float /*width*/) const {
  return server_.stage().SizeInPixels(Strip::kBanner).y;
}

float LocalMax::ScreenDpi() const { return kDpi; }

void LocalMax::ReportLoad(const Unit& unit, bool filled) {
  if (filled) {
    Report(unit, &MaxAdEvents::loaded, Info());
  } else {
    Report(unit, &MaxAdEvents::load_failed, MaxError{"NoFill", "No ad is available."});
  }
}

void LocalMax::ReportRevenue(const Unit& unit, double revenue) {
  Report(unit, &MaxAdEvents::revenue_paid, Info(revenue));
}

LocalAdView* LocalMax::FindView(const Unit& unit) {
  const auto found = views_.find(unit);
  return found == views_.end() ? nullptr : &found->second;
}

}  // namespace isles::services
