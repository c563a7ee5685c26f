/*
 * Builds the game's world and opens its first scene. `MakeGame` goes in order: assets first, since
 * the settings are read through them, then the application with its data folder and merged
 * settings, then the services and content.
 */
#include "app/game.hpp"

#include <SDL.h>
#include <fmt/core.h>

#include "content/scenes/scenes.hpp"
#include "engine/assets/assets.hpp"
#include "engine/input/input.hpp"
#include "engine/input/screen.hpp"
#include "engine/scene/application.hpp"
#include "engine/scene/world.hpp"
#include "engine/storage/storage.hpp"
#include "services/local/local_services.hpp"

namespace isles::app {
namespace {

std::filesystem::path UserDataFolder() {
  // SDL hands over the string, which `SDL_free` must release; the returned path is a copy.
  const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "three-isles"),
                                                        &SDL_free);
  if (!path)
    throw LoadError(fmt::format("No folder for saves ({}): use --data-dir", SDL_GetError()));
  return path.get();
}

std::filesystem::path MakeDataFolder(const Options& options) {
  if (options.data_dir.empty()) return UserDataFolder();
  std::error_code error;
  // A folder that already exists is no error, so the same one can be used again.
  std::filesystem::create_directories(options.data_dir, error);
  if (error) throw LoadError(fmt::format("{}: {}", options.data_dir.string(), error.message()));
  return options.data_dir;
}

}  // namespace

std::unique_ptr<World> MakeGame(const Options& options) {
  // Without a seed in the options, the world gets seed 1.
  auto world = std::make_unique<World>(options.seed.value_or(1));
  auto& assets = world->Provide(std::make_unique<Assets>(options.assets));
  DataNode settings = assets.Data("data/settings.json");
  // The user's file is merged into the shipped settings, so it need not repeat them all.
  if (!options.config.empty()) settings = settings.MergedWith(DataNode::Load(options.config));
  world->Provide(std::make_unique<Application>(MakeDataFolder(options), settings));

  auto& screen = world->Get<Screen>();
  screen.width = options.size.x;
  screen.height = options.size.y;
  world->Get<Input>();
  world->Get<Storage>();
  services::InstallLocalServices(*world);
  InstallContent(*world);
  return world;
}

void StartGame(World& world) { world.Get<SceneLoader>().Open(kLoadingScene); }

}  // namespace isles::app
