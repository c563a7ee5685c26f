#pragma once

#include <string_view>

#include "engine/scene/scene_loader.hpp"

namespace isles {

inline constexpr std::string_view kLoadingScene = "loading";
inline constexpr std::string_view kGameScene = "game";

// Tells a new world about the game: its hook order, layers, animator hooks, tree tasks and scenes.
void InstallContent(World& world);

SceneRecipe LoadingSceneRecipe();
SceneRecipe GameSceneRecipe();

}  // namespace isles
