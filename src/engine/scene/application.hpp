#pragma once

#include <filesystem>
#include <utility>

#include "engine/core/data.hpp"

namespace isles {

// What the host tells the game about this run. A system, provided by the host.
struct Application {
  Application(std::filesystem::path data_folder, DataNode settings)
      : data_folder(std::move(data_folder)), settings(std::move(settings)) {}

  // Where saves and whatever else the game writes go. It exists.
  std::filesystem::path data_folder;
  // assets/data/settings.json, with the player's own file merged over it.
  DataNode settings;
};

}  // namespace isles
