#pragma once

#include "services/admob_client.hpp"

namespace isles::services {

class LocalAdServer;

// Plays the AdMob network with placeholder ads. It calls back from other threads, as the network
// may, but waits for each of them to finish, so that a run can be repeated.
class LocalAdmob : public AdmobClient {
 public:
  explicit LocalAdmob(LocalAdServer& server) : server_(server) {}

  void Initialize(std::function<void()> done) override;
  void RunOnMainThread(std::function<void()> work) override;
  void Load(AdmobAdKind kind, const std::string& unit_id, const AdmobRequest& request,
            LoadCompletion done) override;
  glm::vec2 AdaptiveBannerSize() const override;
  std::unique_ptr<AdmobBannerView> CreateBanner(const std::string& unit_id, glm::vec2 size,
                                                AdmobAnchor anchor) override;

 private:
  LocalAdServer& server_;
};

}  // namespace isles::services
