#pragma once

#include <compare>
#include <filesystem>
#include <map>
#include <string>

#include "engine/assets/material.hpp"
#include "engine/render/gl/handle.hpp"

namespace isles {
struct View;
}

namespace isles::gl {

// Which unit each sampler of the shaders reads.
enum TextureUnit : unsigned { kMainUnit, kShoreUnit, kCameraDepthUnit };

// A linked program, and the places of the uniforms that any of them may have (-1 where not).
struct Program {
  Handle handle;
  int color = -1;
  int bones = -1;
  int shore_area = -1;
  int step = -1;
};

// What decides the program that draws a mesh.
struct Variant {
  auto operator<=>(const Variant&) const = default;

  Shading shading = Shading::kScenery;
  int influences = 0;  // Bones a vertex: 0, 2 or 4.
  bool textured = false;
  bool captured_depth = false;
};

// The programs of a folder of shaders, and the view that they all share.
class Shaders {
 public:
  // Throws, naming the file, when a shader is missing or does not compile.
  explicit Shaders(std::filesystem::path folder);

  void SetView(const View& view);

  const Program& Use(const Variant& variant);
  const Program& UseBatch();
  const Program& UseBlur();
  const Program& UseEdges();

 private:
  Program Build(const std::string& vertex, const std::string& fragment,
                const std::string& defines = "") const;
  const Program& Activate(const Program& program);

  std::filesystem::path folder_;
  Handle view_buffer_{Handle::Kind::kBuffer};
  Program batch_;
  Program blur_;
  Program edges_;
  std::map<Variant, Program> variants_;
  const Program* current_ = nullptr;
};

}  // namespace isles::gl
