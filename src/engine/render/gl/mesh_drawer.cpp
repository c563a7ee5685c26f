/*
 * Draws one part of a mesh per call. Bind finds the mesh's copy on the graphics card, uploading it
 * the first time, and Use picks the shader variant and sets the material's textures and uniforms.
 * Draw then sends the placements, bones as uniforms and rigid copies through a shared buffer. That
 * order matters: the placement pointers are stored in the vertex array that Bind leaves bound, and
 * the bones go to the program that Use leaves active.
 */
#include "engine/render/gl/mesh_drawer.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <limits>
#include <vector>

#include "engine/assets/material.hpp"
#include "engine/render/gl/shaders.hpp"
#include "engine/render/gl/state.hpp"
#include "engine/render/gl/textures.hpp"
#include "engine/render/shore_map.hpp"

namespace isles::gl {
namespace {

// The attribute locations of mesh.vert.
constexpr GLuint kNormal = 1;
constexpr GLuint kColor = 2;
// The first of three locations, 6 to 8, one for each row; the mesh's own arrays take 0 to 5.
constexpr GLuint kPlacement = 6;
// Room for the placements of many calls; it grows to hold the most that one call draws.
constexpr std::size_t kPlacementBytes = std::size_t{64} << 10;

// Views one of the mesh's arrays without owning it, and says how OpenGL is to read it. The
// component count comes from the vector type, so a vec3 gives 3.
struct Attribute {
  template <typename Vector>
  explicit Attribute(const std::vector<Vector>& values, GLenum component_type = GL_FLOAT,
                     bool as_fractions = false)
      : bytes(std::as_bytes(std::span(values))),
        count(Vector::length()),
        type(component_type),
        normalized(as_fractions ? GL_TRUE : GL_FALSE) {}

  std::span<const std::byte> bytes;
  GLint count;
  GLenum type;
  GLboolean normalized;
};

// Lays the mesh's arrays end to end in the bound buffer.
void UploadVertices(const Mesh& mesh) {
  // The place in this array is the attribute's location, so the order must agree with `kNormal`
  // and `kColor`.
  const std::array<Attribute, 6> attributes = {
      Attribute(mesh.positions),
      Attribute(mesh.normals),
      Attribute(mesh.colors, GL_UNSIGNED_SHORT, /*as_fractions=*/true),
      Attribute(mesh.uvs),
      Attribute(mesh.joints, GL_UNSIGNED_BYTE),
      Attribute(mesh.weights)};
  GLsizeiptr total = 0;
  for (const Attribute& attribute : attributes) total += std::ssize(attribute.bytes);
  glBufferData(GL_ARRAY_BUFFER, total, nullptr, GL_STATIC_DRAW);
  std::size_t offset = 0;
  for (GLuint place = 0; place < attributes.size(); ++place) {
    const auto& [bytes, count, type, normalized] = attributes[place];
    // The attribute of an absent array stays disabled, and the shader then reads a constant, which
    // Bind sets for normals and colors.
    if (bytes.empty()) continue;
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), std::ssize(bytes),
                    bytes.data());
    glEnableVertexAttribArray(place);
    glVertexAttribPointer(place, count, type, normalized, 0, BufferOffset(offset));
    offset += bytes.size();
  }
}

// Into the bound buffer, in half the room where every vertex can be named in sixteen bits (as in
// the model files). Returns the type the indices were given.
GLenum UploadIndices(const Mesh& mesh) {
  // With 65536 vertices the highest index is 65535, which still fits; one vertex more needs 32
  // bits.
  if (mesh.positions.size() > std::numeric_limits<std::uint16_t>::max() + std::size_t{1}) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(mesh.indices))),
                 mesh.indices.data(), GL_STATIC_DRAW);
    return GL_UNSIGNED_INT;
  }
  const std::vector<std::uint16_t> shorts(mesh.indices.begin(), mesh.indices.end());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(std::span(shorts))), shorts.data(),
               GL_STATIC_DRAW);
  return GL_UNSIGNED_SHORT;
}

// From the bound buffer, one a copy.
void ReadPlacementsFrom(std::size_t offset) {
  // A placement is 48 bytes, 16 a row: at offset 96, the second row starts at byte 112.
  for (GLuint row = 0; row < 3; ++row) {
    glVertexAttribPointer(kPlacement + row, 4, GL_FLOAT, GL_FALSE, sizeof(Placement),
                          BufferOffset(offset + row * sizeof(glm::vec4)));
  }
}

// Materials queued after the sky blend with what is behind them, and the others overwrite it.
// Depth materials leave the colors alone.
State StateOf(const Material& material) {
  return {.depth_test = true,
          .depth_write = material.z_write,
          .color_write = material.shading != Shading::kDepth,
          .blend = material.render_queue > render_queue::kSky,
          .cull_back = !material.double_sided};
}

}  // namespace

void MeshDrawer::Draw(const MeshDraw& draw) {
  const Copy& copy = Bind(draw.mesh);
  const Program& program = Use(draw.material, draw.skinned ? copy.influences : 0);
  const auto count = static_cast<GLsizei>(draw.placements.size());
  if (draw.skinned) {
    // `front()` needs at least one bone, and there may be no more than the shader's MAX_BONES.
    glUniformMatrix3x4fv(program.bones, count, GL_FALSE, glm::value_ptr(draw.placements.front()));
  } else {
    glBindBuffer(GL_ARRAY_BUFFER, placements_.id());
    ReadPlacementsFrom(WritePlacements(draw.placements));
  }
  const auto submit = [&](const State& state) {
    state.Apply();
    // OpenGL wants the start in bytes: index 300 lies at byte 600 with short indices and at 1200
    // with long ones.
    const std::size_t index_size =
        copy.index_type == GL_UNSIGNED_SHORT ? sizeof(std::uint16_t) : sizeof(std::uint32_t);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(draw.part.index_count),
                            copy.index_type, BufferOffset(draw.part.first_index * index_size),
                            draw.skinned ? 1 : count);
  };
  // Laying down the depth first keeps the mesh's own hidden surfaces from blending through its
  // front.
  if (draw.material.render_queue >= render_queue::kTransparent && draw.material.z_write) {
    State depth_only = StateOf(draw.material);
    depth_only.color_write = false;
    submit(depth_only);
  }
  submit(StateOf(draw.material));
}

const MeshDrawer::Copy& MeshDrawer::Bind(const Mesh& mesh) {
  Copy& copy = copies_[mesh];
  // A new cache entry holds empty handles, so an id of 0 means the mesh has yet to be uploaded.
  if (copy.vertex_array.id() == 0) {
    // If no vertex has a third weight, two influences are enough, and Draw asks for the shader
    // variant that blends just two bones.
    const bool heavy = std::ranges::any_of(mesh.weights, [](glm::vec4 w) { return w.z > 0.0F; });
    copy = {Handle(Handle::Kind::kVertexArray), Handle(Handle::Kind::kBuffer),
            Handle(Handle::Kind::kBuffer), heavy ? 4 : 2};
    // Comes before the index buffer, because the vertex array records which index buffer is bound.
    glBindVertexArray(copy.vertex_array.id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices.id());
    copy.index_type = UploadIndices(mesh);
    glBindBuffer(GL_ARRAY_BUFFER, copy.vertices.id());
    UploadVertices(mesh);
    glBindBuffer(GL_ARRAY_BUFFER, placements_.id());
    for (GLuint row = 0; row < 3; ++row) {
      // A divisor of 1 moves on by one placement for each copy instead of for each vertex.
      glEnableVertexAttribArray(kPlacement + row);
      glVertexAttribDivisor(kPlacement + row, 1);
    }
    ReadPlacementsFrom(0);
  }
  glBindVertexArray(copy.vertex_array.id());
  // These constants belong to the context and not to the vertex array, so they are set at every
  // bind: normals point up, and colors are white.
  if (mesh.normals.empty()) glVertexAttrib3f(kNormal, 0.0F, 1.0F, 0.0F);
  if (mesh.colors.empty()) glVertexAttrib4f(kColor, 1.0F, 1.0F, 1.0F, 1.0F);
  return copy;
}

std::size_t MeshDrawer::WritePlacements(std::span<const Placement> placements) {
  const std::size_t bytes = placements.size_bytes();
  // When the rest of the storage is too small, writing starts again at 0. 2000 placements take
  // 96000 bytes and raise the room to 131072; a call that fits the present room gets new storage
  // of the same size.
  if (placements_used_ + bytes > placements_room_) {
    // Fresh storage: the calls already made keep the old.
    placements_room_ = std::max({placements_room_, kPlacementBytes, std::bit_ceil(bytes)});
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(placements_room_), nullptr,
                 GL_STREAM_DRAW);
    placements_used_ = 0;
  }
  const std::size_t offset = placements_used_;
  // Nothing drawn reads this part of the storage, so there is nothing to wait for.
  void* to = glMapBufferRange(
      GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes),
      GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
  // Mapping can fail, and then the same bytes are sent by an ordinary copy.
  if (to != nullptr) {
    std::memcpy(to, std::as_bytes(placements).data(), bytes);
    glUnmapBuffer(GL_ARRAY_BUFFER);
  } else {
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes),
                    placements.data());
  }
  placements_used_ += bytes;
  return offset;
}

const Program& MeshDrawer::Use(const Material& material, int influences) {
  Variant variant{material.shading, influences, material.main_texture != nullptr};
  if (variant.textured) textures_.Bind(material.main_texture);
  if (material.camera_depth_texture != nullptr) {
    // A blank depth texture counts as no capture. The texture is therefore bound before the
    // variant is chosen.
    variant.captured_depth = !textures_.Bind(material.camera_depth_texture, kCameraDepthUnit).blank;
  }
  const Program& program = shaders_.Use(variant);
  glUniform4fv(program.color, 1, glm::value_ptr(material.color));
  if (material.shore_map != nullptr) {
    textures_.Bind(&material.shore_map->texture(), kShoreUnit);
    glUniform4fv(program.shore_area, 1, glm::value_ptr(material.shore_map->area()));
  }
  return program;
}

}  // namespace isles::gl
