/*
 * Declares a MAX client whose calls are keyed by ad kind and unit id. Full-screen ads need only a
 * mark that they are ready, while banners and rectangles are live objects owned here. Callbacks
 * given to the server capture this client, so it must outlive them.
 */
#pragma once

#include <map>
#include <set>
#include <utility>

#include "services/local/local_ad_server.hpp"
#include "services/max_client.hpp"

namespace isles::services {

// Plays the MAX network with placeholder ads.
class LocalMax final : public MaxClient {
 public:
  explicit LocalMax(LocalAdServer& server) : server_(server) {}

  void SetSdkKey(const std::string& /*key*/) override {}
  void Initialize(std::function<void()> done) override;
  bool IsInitialized() const override { return initialized_; }
  void Subscribe(MaxAdKind kind, MaxAdEvents events) override;

  void LoadAd(MaxAdKind kind, const std::string& unit_id) override;
  bool IsAdReady(MaxAdKind kind, const std::string& unit_id) const override;
  void ShowAd(MaxAdKind kind, const std::string& unit_id) override;

  void CreateView(MaxAdKind kind, const std::string& unit_id, MaxAnchor anchor) override;
  // The placeholder is opaque, so nothing behind it is seen.
  void SetBannerBackground(const std::string& /*unit_id*/, const glm::vec4& /*color*/) override {}
  void StartAutoRefresh(MaxAdKind kind, const std::string& unit_id) override;
  void ShowView(MaxAdKind kind, const std::string& unit_id) override;
  void HideView(MaxAdKind kind, const std::string& unit_id) override;
  void DestroyView(MaxAdKind kind, const std::string& unit_id) override;

  float AdaptiveBannerHeight(float width) const override;
  float ScreenDpi() const override;

 private:
  using Unit = std::pair<MaxAdKind, std::string>;

  template <typename Event, typename Detail>
  void Report(const Unit& unit, Event MaxAdEvents::*event, const Detail& detail);
  void ReportLoad(const Unit& unit, bool filled);
  void ReportRevenue(const Unit& unit, double revenue);
  // Null when the unit has no view.
  LocalAdView* FindView(const Unit& unit);

  LocalAdServer& server_;
  bool initialized_ = false;
  std::multimap<MaxAdKind, MaxAdEvents> subscribers_;
  // A set, so two fills before a showing still allow only one.
  std::set<Unit> ready_;
  // A map keeps its elements at fixed addresses, which the views rely on: their queued work refers
  // back to them.
  std::map<Unit, LocalAdView> views_;
};

}  // namespace isles::services
