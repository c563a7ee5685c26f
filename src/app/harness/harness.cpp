/*
 * Builds the game world and runs it frame by frame at a fixed 1/60 of a second, whatever the real
 * time. The stepping calls all end in `Step`. Drawing is apart from that: the context and the
 * renderer are made when something first asks for a picture.
 */
#include "app/harness/harness.hpp"

#include <cmath>

#include "app/game.hpp"
#include "content/scenes/scenes.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/window.hpp"
#include "game/player/player_character.hpp"

namespace isles::app {
namespace {

// Rounds to the nearest frame: 0.33 seconds is 19.8 frames, so 20 are run.
int FramesIn(float seconds) { return ToInt(std::round(seconds * Harness::kFramesPerSecond)); }

}  // namespace

Harness::Harness(const Options& options)
    : shaders_(options.assets / "shaders"), world_(MakeGame(options)) {
  // Set before the game starts, so that it is there for the first scene. It calls `renderer()`
  // only when a photograph is taken, so setting it creates no graphics context.
  world_->Get<RenderScene>().photograph = [this](Camera& camera, glm::ivec2 size) {
    return renderer().Photograph(camera, size);
  };
  StartGame(*world_);
}

Harness::~Harness() = default;

bool Harness::in_game() const { return world_->Get<SceneLoader>().current() == kGameScene; }

void Harness::Step(int frames) {
  for (int i = 0; i < frames; ++i) world_->RunFrame(1.0F / kFramesPerSecond);
}

void Harness::StepSeconds(float seconds) { Step(FramesIn(seconds)); }

// `done` is asked before the first step and again after the last. With 0.05 seconds, that is at
// most three frames and four checks; if it holds at once, no frame runs.
bool Harness::StepUntil(const std::function<bool()>& done, float max_seconds) {
  for (int frames_left = FramesIn(max_seconds); !done(); --frames_left) {
    if (frames_left == 0) return false;
    Step();
  }
  return true;
}

void Harness::PlacePlayer(const Vec3& position) {
  world_->FindAll<PlayerCharacter>().at(0)->transform().SetPosition(position);
}

Renderer& Harness::renderer() {
  // The context comes first, as the renderer needs one to work in.
  if (!context_) context_ = Window::Offscreen();
  if (!renderer_) renderer_ = std::make_unique<Renderer>(shaders_);
  return *renderer_;
}

void Harness::Screenshot(const std::filesystem::path& file) {
  // A still has time for the anti-aliasing that a graphics card would give it.
  const AntiAliasing usual = std::exchange(renderer().anti_aliasing, AntiAliasing::kMultisample);
  const Image picture = renderer().Capture(*world_);
  renderer().anti_aliasing = usual;
  WritePng(picture, file);
}

void Harness::Draw() { renderer().Capture(*world_, drawn_); }

void Harness::DrawEveryFrame() {
  world_->Schedule(Phase::kDraw, [this](float) { Draw(); });
}

}  // namespace isles::app
