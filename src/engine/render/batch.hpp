#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>

#include "engine/assets/image.hpp"

namespace isles {

class Texture;

struct BatchVertex {
  glm::vec3 position{0.0F};
  glm::vec2 uv{0.0F};
  Color32 color{255};
  float glow = 0.0F;  // 0 covers what is behind, 1 only adds light to it.
};

// Blended, unlit, two-sided triangles that write no depth.
struct Batch {
  const Texture* texture = nullptr;  // Null is plain white.
  std::span<const BatchVertex> vertices;
  std::span<const std::uint32_t> indices;  // Into `vertices`.
  bool depth_test = true;                  // In the world only.
};

// Takes batches in drawing order. It copies them, and draws neighbours that agree in one call.
class BatchSink {
 public:
  virtual void Draw(const Batch& batch) = 0;

 protected:
  ~BatchSink() = default;
};

// Drawn over everything, after any blur, in pixels from the bottom left of the screen.
class Overlay {
 public:
  virtual void DrawOverlay(BatchSink& sink) const = 0;

 protected:
  ~Overlay() = default;
};

}  // namespace isles
