#pragma once

#include <cstddef>
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>

#include "engine/assets/image.hpp"

namespace isles {

class Camera;
class World;

enum class AntiAliasing {
  kNone,
  kEdgeFilter,   // One cheap pass over the picture.
  kMultisample,  // Finer, and free on a graphics card, but it doubles a software rasteriser's time.
};

// Draws worlds through the context of a `Window`, which must outlive it. It reads the scene and
// never changes it.
class Renderer {
 public:
  // What the last frame drew, overlays and batches aside.
  struct Stats {
    int triangles = 0;
    int draw_calls = 0;
    std::size_t texture_bytes = 0;  // Of every texture that the graphics card holds.
  };

  // Throws a `LoadError` for a shader that is missing or does not compile.
  explicit Renderer(const std::filesystem::path& shader_folder);
  ~Renderer();

  // One frame into the window, at the size of the world's `Screen`: the cameras with target
  // textures, the main camera, the overlays.
  void Draw(World& world);
  // The same frame as a picture.
  Image Capture(World& world);
  // The same into `picture`, whose memory it reuses from frame to frame.
  void Capture(World& world, Image& picture);
  // What one camera sees, without overlays; for `RenderScene::photograph`.
  Image Photograph(Camera& camera, glm::ivec2 size);

  const Stats& stats() const;

  // At first the best that this machine can afford.
  AntiAliasing anti_aliasing;

 private:
  class Pipeline;

  std::unique_ptr<Pipeline> pipeline_;
};

}  // namespace isles
