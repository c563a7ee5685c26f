#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace isles {

class World;

// How a scene is made.
struct SceneRecipe {
  // Work that makes no objects, such as reading assets. One is done in each frame of a load.
  std::vector<std::function<void(World&)>> preparations;
  // Makes and wires the objects; their hooks run when it returns.
  std::function<void(World&)> build;
};

// The system that knows the scenes by name and goes from one to the next.
class SceneLoader {
 public:
  // A load stays at this progress until it is allowed to activate.
  static constexpr float kReadyProgress = 0.9F;

  explicit SceneLoader(World& world);

  void Register(std::string name, SceneRecipe recipe);
  // Prepares and switches to the scene at once. Never from inside a frame.
  void Open(std::string_view name);
  // Prepares the scene over the next frames, while the current one plays on.
  void BeginLoad(std::string_view name);
  // Lets the load switch scenes at the start of the first frame in which it is ready.
  void AllowActivation() { may_activate_ = true; }

  // Of the last load, from 0 to 1.
  float progress() const;
  bool loading() const { return loading_.has_value(); }
  const std::string& current() const { return current_; }

 private:
  const SceneRecipe& RecipeOf(std::string_view name) const;
  void Advance();

  World& world_;
  std::map<std::string, SceneRecipe, std::less<>> recipes_;
  std::string current_;
  std::optional<std::string> loading_;
  std::size_t prepared_ = 0;
  bool may_activate_ = false;
  bool frame_began_paused_ = false;
};

}  // namespace isles
