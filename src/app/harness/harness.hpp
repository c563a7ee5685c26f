#pragma once

#include <filesystem>
#include <memory>

#include "app/options.hpp"
#include "engine/assets/image.hpp"
#include "engine/scene/world.hpp"

namespace isles {
class Renderer;
class Window;
}  // namespace isles

namespace isles::app {

// The whole game with no window and no sound, on a simulated clock that runs as fast as it can.
// Destroying it is a kill; call `world().Quit()` first for an orderly end.
class Harness {
 public:
  static constexpr int kFramesPerSecond = 60;

  // Opens the loading scene.
  explicit Harness(const Options& options);
  ~Harness();

  World& world() { return *world_; }
  bool in_game() const;

  void Step(int frames = 1);
  void StepSeconds(float seconds);
  // Steps until `done` holds. False if it still does not after that long.
  bool StepUntil(const std::function<bool()>& done, float max_seconds);

  // The only thing here that a finger could not do.
  void PlacePlayer(const Vec3& position);

  // Made on first use: nothing is drawn unless it is asked for.
  Renderer& renderer();
  void Screenshot(const std::filesystem::path& file);
  // Draws the frame and waits until that is done.
  void Draw();
  void DrawEveryFrame();

 private:
  std::filesystem::path shaders_;
  std::unique_ptr<Window> context_;
  std::unique_ptr<Renderer> renderer_;
  // The last frame that `Draw` read back.
  Image drawn_;
  std::unique_ptr<World> world_;
};

}  // namespace isles::app
