#pragma once

#include <vector>

#include "engine/render/batch.hpp"
#include "engine/render/gl/handle.hpp"

namespace isles::gl {

class Shaders;
class Textures;

// Gathers batches, and draws them with one call for each run that shares a texture.
class BatchDrawer final : public BatchSink {
 public:
  BatchDrawer(Shaders& shaders, Textures& textures);

  void Draw(const Batch& batch) override;
  // Draws what has been gathered. `in_world` lets the scene hide the batches that allow it.
  void Flush(bool in_world);

 private:
  struct Run {
    const Texture* texture;
    bool depth_test;
    std::size_t index_count;
  };

  Shaders& shaders_;
  Textures& textures_;
  Handle vertex_array_{Handle::Kind::kVertexArray};
  Handle vertex_buffer_{Handle::Kind::kBuffer};
  Handle index_buffer_{Handle::Kind::kBuffer};
  std::vector<BatchVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Run> runs_;
};

}  // namespace isles::gl
