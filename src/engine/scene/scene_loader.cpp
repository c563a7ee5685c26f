#include "engine/scene/scene_loader.hpp"

#include <fmt/core.h>

#include "engine/scene/world.hpp"

namespace isles {

SceneLoader::SceneLoader(World& world) : world_(world) {
  // A frame that begins paused runs no start hooks even if it resumes, as it does when a tap
  // closes an ad. A scene switched to then would meet the next frame's touches unstarted.
  world.Schedule(Phase::kInput, [this](float) { frame_began_paused_ = world_.paused(); });
  world.Schedule(Phase::kServices, [this](float) {
    if (loading_ && !frame_began_paused_ && !world_.paused()) Advance();
  });
}

void SceneLoader::Register(std::string name, SceneRecipe recipe) {
  recipes_[std::move(name)] = std::move(recipe);
}

void SceneLoader::Open(std::string_view name) {
  BeginLoad(name);
  AllowActivation();
  while (loading_ == name) Advance();
}

void SceneLoader::BeginLoad(std::string_view name) {
  loading_ = name;
  prepared_ = 0;
  may_activate_ = false;
}

float SceneLoader::progress() const {
  if (!loading_) return 1.0F;
  const std::size_t total = RecipeOf(*loading_).preparations.size();
  if (prepared_ == total) return kReadyProgress;
  return kReadyProgress * static_cast<float>(prepared_) / static_cast<float>(total);
}

const SceneRecipe& SceneLoader::RecipeOf(std::string_view name) const {
  const auto found = recipes_.find(name);
  if (found == recipes_.end()) Panic(fmt::format("There is no scene \"{}\"", name));
  return found->second;
}

void SceneLoader::Advance() {
  const SceneRecipe& recipe = RecipeOf(*loading_);
  if (prepared_ < recipe.preparations.size()) {
    recipe.preparations[prepared_++](world_);
  } else if (may_activate_) {
    current_ = *std::exchange(loading_, std::nullopt);
    world_.ClearScene();
    world_.Build([&] { recipe.build(world_); });
  }
}

}  // namespace isles
