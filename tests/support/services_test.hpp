#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/assets/assets.hpp"
#include "engine/core/temp_folder.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/application.hpp"
#include "engine/ui/inspection.hpp"
#include "services/local/local_services.hpp"
#include "support/log_capture.hpp"
#include "support/world_test.hpp"

namespace isles {

// A fixture with an empty world that has the real store and the local services, and that can be
// started again on the same data folder.
class ServicesTest : public testing::Test {
 protected:
  ServicesTest() { Restart(); }

  // `settings` is merged over the game's.
  void Restart(std::string_view settings = "{}") {
    world_.emplace();
    const DataNode usual = world().Get<Assets>().Data("data/settings.json");
    world().Provide(std::make_unique<Application>(
        folder.path(), usual.MergedWith(DataNode::Parse(settings, "the test's settings"))));
    services::InstallLocalServices(world());
  }

  World& world() { return *world_; }
  void RunSeconds(float seconds) {
    for (int i = ToInt(seconds / kTestFrameSeconds + 0.5F); i > 0; --i) {
      world().RunFrame(kTestFrameSeconds);
    }
  }

  // Taps the control of that name with a finger; false when there is none.
  bool Tap(std::string_view name) {
    const std::vector<ui::ControlView> controls = ui::Inspect(world()).controls;
    const auto found = std::ranges::find_if(
        controls, [name](const ui::ControlView& control) { return control.object->name == name; });
    if (found == controls.end()) return false;
    for (const auto kind : {FingerEvent::Kind::kDown, FingerEvent::Kind::kUp}) {
      world().Get<Input>().Post({0, kind, found->point});
      world().RunFrame(kTestFrameSeconds);
    }
    RunSeconds(0.05F);
    return true;
  }

  TempFolder folder;
  LogCapture log;

 private:
  std::optional<World> world_;
};

}  // namespace isles
