/*
 * Builds shader programs from the files in a folder and keeps track of the one in use. The batch,
 * blur and edge programs are built at once; mesh, sky and water programs are built for a variant
 * when Use first meets it, from the same files with different defines. Attach and Check throw on a
 * shader that doesn't compile or link. SetView fills the uniform block with the camera's values.
 */
#include "engine/render/gl/shaders.hpp"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <array>

#include "engine/assets/model.hpp"
#include "engine/core/data.hpp"
#include "engine/core/error.hpp"
#include "engine/render/shore_map.hpp"
#include "engine/render/view.hpp"

namespace isles::gl {
namespace {

// The block `View` of common.glsl.
struct ViewBlock {
  glm::mat4 view_projection;
  // `eye` and `time` fill one slot of sixteen bytes and the last three fields another, so the
  // std140 layout needs no padding here.
  glm::vec3 eye;
  float time;
  glm::vec2 depth_to_distance;
  float far_clip;
  float haze;
};

// The file's name has no extension, as Build adds one for each stage; the define tells apart the
// shadings that share a file.
struct Source {
  const char* file;
  const char* define;
};

// In the order of Shading.
constexpr std::array<Source, 8> kSources = {{{"mesh", "SCENERY"},
                                             {"mesh", "FOLIAGE"},
                                             {"mesh", "FLOW"},
                                             {"mesh", "CHARACTER"},
                                             {"mesh", "UNLIT"},
                                             {"sky", "SKY"},
                                             {"water", "WATER"},
                                             {"mesh", "DEPTH"}}};

// Throws with the first line of the object's log unless `status` is set.
void Check(GLuint object, GLenum status, decltype(glGetShaderiv) get,
           decltype(glGetShaderInfoLog) get_log, const std::filesystem::path& file) {
  GLint succeeded = GL_FALSE;
  get(object, status, &succeeded);
  if (succeeded == GL_TRUE) return;
  // Zeroed, so that an empty log still reads as an empty string.
  std::array<char, 512> log{};
  get_log(object, log.size(), nullptr, log.data());
  const std::string_view text = log.data();
  throw LoadError(fmt::format("{}: {}", file.string(), text.substr(0, text.find('\n'))));
}

void Attach(GLuint program, GLenum stage, const std::string& prelude,
            const std::filesystem::path& file) {
  // Restarts the line count, so that errors name lines of the file and not of the prelude.
  const std::string source = prelude + "#line 1\n" + ReadFile(file);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lasts as long as the program.
  // Checked after attaching, so that if this throws, the shader goes with the program, which the
  // handle in Build deletes.
  Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, file);
}

std::string Defines(const Variant& variant, const Source& source) {
  // The `f` format always writes a decimal point, as in 2.000000; GLSL ES would take a bare 2 for
  // an integer and not convert it.
  return fmt::format(
      "#define {}\n#define INFLUENCES {}\n#define MAX_BONES {}\n#define SHORE_DEPTH {:f}\n"
      "#define SHORE_INLAND {:f}\n#define SHORE_REACH {:f}\n{}{}",
      source.define, variant.influences, Skin::kMostJoints, ShoreMap::kDepth, ShoreMap::kInland,
      ShoreMap::kReach, variant.textured ? "#define TEXTURED\n" : "",
      variant.captured_depth ? "#define CAPTURED_DEPTH\n" : "");
}

}  // namespace

// Build reads `folder_`, so that member has to be initialised before the programs.
Shaders::Shaders(std::filesystem::path folder)
    : folder_(std::move(folder)),
      batch_(Build("batch", "batch")),
      blur_(Build("screen", "blur")),
      edges_(Build("screen", "edges")) {
  // One of each file now, so that a broken shader is reported at start-up and not in mid-game.
  for (const Shading shading : {Shading::kScenery, Shading::kSky, Shading::kWater}) {
    Use({.shading = shading, .textured = shading != Shading::kScenery});
  }
}

void Shaders::SetView(const View& view) {
  const float span = view.far_clip - view.near_clip;
  // For a standard perspective projection, `depth_to_distance` turns a depth d into the distance y
  // / (x - d). With near 1 and far 101 both are 1.01, so depth 0 gives 1 and depth 1 gives 1.01 /
  // 0.01 = 101.
  const ViewBlock block{view.view_projection,
                        view.eye,
                        view.time,
                        glm::vec2(1.0F, view.near_clip) * view.far_clip / span,
                        view.far_clip,
                        view.perspective ? 1.0F : 0.0F};
  // Also binds the buffer to the general uniform target, which the upload below writes to.
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, view_buffer_.id());
  glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

const Program& Shaders::Use(const Variant& variant) {
  auto found = variants_.find(variant);
  if (found == variants_.end()) {
    const Source& source = kSources[static_cast<std::size_t>(variant.shading)];
    found =
        variants_.emplace(variant, Build(source.file, source.file, Defines(variant, source))).first;
  }
  return Activate(found->second);
}

const Program& Shaders::UseBatch() { return Activate(batch_); }
const Program& Shaders::UseBlur() { return Activate(blur_); }
const Program& Shaders::UseEdges() { return Activate(edges_); }

const Program& Shaders::Activate(const Program& program) {
  // Programs are told apart by address, so a built one must stay where it is in memory. Asking
  // again for the current one costs no OpenGL call.
  if (std::exchange(current_, &program) != &program) glUseProgram(program.handle.id());
  return program;
}

Program Shaders::Build(const std::string& vertex, const std::string& fragment,
                       const std::string& defines) const {
  Handle handle(Handle::Kind::kProgram);
  const GLuint id = handle.id();
  // The version has to be the first line, and the defines come before the shared code so that it
  // can test them.
  const std::string prelude = "#version 300 es\n" + defines + ReadFile(folder_ / "common.glsl");
  Attach(id, GL_VERTEX_SHADER, prelude, folder_ / (vertex + ".vert"));
  Attach(id, GL_FRAGMENT_SHADER, prelude, folder_ / (fragment + ".frag"));
  glLinkProgram(id);
  Check(id, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, folder_ / fragment);

  const auto place = [id](const char* uniform) { return glGetUniformLocation(id, uniform); };
  // Uniforms can be set only on the program in use. This goes past `current_`, but Use activates a
  // new variant right after building it.
  glUseProgram(id);
  // A uniform that the program lacks has location -1, which OpenGL ignores, so the same setup
  // serves every shader.
  glUniform1i(place("u_main_texture"), kMainUnit);
  glUniform1i(place("u_shore_map"), kShoreUnit);
  glUniform1i(place("u_camera_depth_texture"), kCameraDepthUnit);
  return {std::move(handle), place("u_color"), place("u_bones"), place("u_shore_area"),
          place("u_step")};
}

}  // namespace isles::gl
