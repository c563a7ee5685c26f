/*
 * Collects batches into shared vertex and index lists and draws them together. `Draw` only copies
 * and extends runs of neighbours with the same texture and depth test; nothing reaches the screen
 * until `Flush` uploads the lists, makes one call per run and empties them. World and overlay
 * batches need separate flushes, since `in_world` applies to all that is pending.
 */
#include "engine/render/gl/batch_drawer.hpp"

#include <GLES3/gl3.h>

#include "engine/render/gl/shaders.hpp"
#include "engine/render/gl/state.hpp"
#include "engine/render/gl/textures.hpp"

namespace isles::gl {

BatchDrawer::BatchDrawer(Shaders& shaders, Textures& textures)
    : shaders_(shaders), textures_(textures) {
  glBindVertexArray(vertex_array_.id());
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_.id());
  // The vertex array remembers this binding, so `Flush` need not repeat it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_.id());
  const auto attribute = [](GLuint place, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(place);
    // Whatever is not a float is normalized, so a colour byte of 255 reaches the shader as 1.
    glVertexAttribPointer(place, count, type, type != GL_FLOAT, sizeof(BatchVertex),
                          BufferOffset(offset));
  };
  attribute(0, 3, GL_FLOAT, offsetof(BatchVertex, position));
  attribute(1, 2, GL_FLOAT, offsetof(BatchVertex, uv));
  attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, color));
  attribute(3, 1, GL_FLOAT, offsetof(BatchVertex, glow));
}

void BatchDrawer::Draw(const Batch& batch) {
  if (batch.indices.empty()) return;
  // Only the last run is compared, as joining an earlier one would change the drawing order.
  if (runs_.empty() || runs_.back().texture != batch.texture ||
      runs_.back().depth_test != batch.depth_test) {
    runs_.push_back({batch.texture, batch.depth_test, 0});
  }
  runs_.back().index_count += batch.indices.size();
  // Taken before the vertices are appended. After a batch of 4 vertices, the next one's indices 0,
  // 1, 2 become 4, 5, 6.
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  for (const std::uint32_t index : batch.indices) indices_.push_back(base + index);
  vertices_.insert(vertices_.end(), batch.vertices.begin(), batch.vertices.end());
}

void BatchDrawer::Flush(bool in_world) {
  if (runs_.empty()) return;
  shaders_.UseBatch();
  glBindVertexArray(vertex_array_.id());
  // Unlike the index buffer, this binding is not part of the vertex array, and the upload below
  // needs it.
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_.id());
  Stream(GL_ARRAY_BUFFER, std::as_bytes(std::span(vertices_)));
  Stream(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(indices_)));
  std::size_t first = 0;
  for (const Run& run : runs_) {
    State{.depth_test = in_world && run.depth_test, .blend = true}.Apply();
    textures_.Bind(run.texture);
    // The offset is in bytes: a run that starts at index 6 begins at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.index_count), GL_UNSIGNED_INT,
                   BufferOffset(first * sizeof(std::uint32_t)));
    first += run.index_count;
  }
  vertices_.clear();
  indices_.clear();
  runs_.clear();
}

}  // namespace isles::gl
