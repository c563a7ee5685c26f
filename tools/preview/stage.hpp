#pragma once

#include <vector>

#include "engine/assets/mesh.hpp"
#include "engine/scene/world.hpp"
#include "options.hpp"

namespace isles {
struct AnimationClip;
}

namespace isles::preview {

// A world that holds what the options ask for, with a camera on it.
class Stage {
 public:
  Stage(const Options& options, glm::ivec2 frame_size);

  World& world() { return world_; }
  // Of the clip, or a second when there is none.
  float natural_seconds() const;
  // Runs frames as the game does.
  void RunUntil(float seconds);

 private:
  void AddModels();
  void AddFloor();
  void AddCamera(const Bounds& subject);
  void Dress(Object& model);
  void FindClip();
  void Pose();

  const Options& options_;
  Mesh floor_;
  World world_;
  // What the options place and move: the effects, and every model that is not an island.
  Object& actors_ = world_.AddRoot("actors");
  Object& scenery_ = world_.AddRoot("scenery");
  const AnimationClip* clip_ = nullptr;
};

}  // namespace isles::preview
