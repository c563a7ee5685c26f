/*
 * Wires up the local service clients and hands them to the world as one Services object. Several
 * of them share the world's ServiceLoop, whose clock is moved forward by a system scheduled in
 * Phase::kServices. Both ad clients talk to the same LocalAdServer, so its conditions apply to
 * either of them.
 */
#include "services/local/local_services.hpp"

#include <memory>

#include "engine/scene/application.hpp"
#include "engine/scene/world.hpp"
#include "services/local/local_ad_server.hpp"
#include "services/local/local_admob.hpp"
#include "services/local/local_analytics.hpp"
#include "services/local/local_browser.hpp"
#include "services/local/local_max.hpp"
#include "services/local/local_remote_config.hpp"
#include "services/local/local_review.hpp"
#include "services/local/service_loop.hpp"
#include "services/services.hpp"

namespace isles::services {
namespace {

class NoOnScreenKeyboard final : public KeyboardArea {
 public:
  std::optional<int> VisibleFrameHeight() const override { return std::nullopt; }
};

}  // namespace

void InstallLocalServices(World& world) {
  const auto& application = world.Get<Application>();
  auto& stage = world.Get<CardStage>();
  auto& loop = world.Get<ServiceLoop>();
  world.Schedule(Phase::kServices, [&loop](float seconds) { loop.Advance(seconds); });

  // The settings are read into the server before the two ad clients that refer to it are built.
  auto& server = world.Provide(std::make_unique<LocalAdServer>(loop, stage));
  application.settings["ads"]["fill"].ReadInto(server.conditions.fill);
  application.settings["ads"]["display"].ReadInto(server.conditions.display);

  auto services = std::make_unique<Services>();
  services->max = std::make_unique<LocalMax>(server);
  services->admob = std::make_unique<LocalAdmob>(server);
  services->analytics = std::make_unique<LocalAnalytics>(loop, application.data_folder);
  services->remote_config = std::make_unique<LocalRemoteConfig>(loop, application.data_folder);
  services->review = std::make_unique<LocalReview>(loop, stage);
  services->browser = std::make_unique<LocalBrowser>();
  services->keyboard = std::make_unique<NoOnScreenKeyboard>();
  // Handed over last, when every member has been filled in, because the local pointer is moved
  // away here.
  world.Provide(std::move(services));
}

}  // namespace isles::services
