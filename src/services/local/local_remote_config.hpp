#pragma once

#include <filesystem>

#include "services/remote_config_client.hpp"

namespace isles::services {

class ServiceLoop;

// The "server" is `remote_config.json` in the data folder: one object of keys and values, which
// may be absent. What is activated is kept in `remote_config.active.json` for later starts.
class LocalRemoteConfig final : public RemoteConfigClient {
 public:
  LocalRemoteConfig(ServiceLoop& loop, const std::filesystem::path& folder);

  void SetDefaults(RemoteValues defaults, std::function<void()> done) override;
  void Fetch(std::chrono::seconds cache_age, std::function<void(FetchOutcome)> done) override;
  void Activate(std::function<void()> done) override;
  std::string GetValue(const std::string& key) const override;
  RemoteConfigInfo info() const override { return info_; }

 private:
  FetchOutcome AskServer();
  void KeepActiveValues() const;

  ServiceLoop& loop_;
  std::filesystem::path server_path_;
  std::filesystem::path active_path_;
  RemoteValues defaults_;
  RemoteValues active_;
  RemoteValues fetched_;
  RemoteConfigInfo info_;
};

}  // namespace isles::services
