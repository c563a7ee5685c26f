#include "engine/render/renderer.hpp"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/memory.hpp"
#include "engine/input/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/gl/batch_drawer.hpp"
#include "engine/render/gl/filters.hpp"
#include "engine/render/gl/flush_pacer.hpp"
#include "engine/render/gl/mesh_drawer.hpp"
#include "engine/render/gl/shaders.hpp"
#include "engine/render/gl/state.hpp"
#include "engine/render/gl/surface.hpp"
#include "engine/render/gl/textures.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/scene/world.hpp"

namespace isles {
namespace {

constexpr int kSamples = 4;
// A software rasteriser places vertices on the calling thread and fills pixels on its others, but
// only once it is flushed. Handing over this many triangles at a time keeps both at work.
constexpr int kTrianglesPerFlush = 9000;
// Decoding a picture of this size takes several times its size for a moment.
constexpr std::size_t kPeakAfterUploading = std::size_t{4} << 20;

void Clear(const gl::Target& target, const Color& color, GLbitfield buffers) {
  target.Bind();
  gl::State{.depth_write = true}.Apply();
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(buffers);
}

bool IsSoftware() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

gl::Placement ToPlacement(const Mat4& matrix) { return glm::transpose(matrix); }

glm::ivec2 ScreenSize(World& world) { return glm::max(glm::ivec2(world.Get<Screen>().size()), 1); }

}  // namespace

class Renderer::Pipeline {
 public:
  explicit Pipeline(const std::filesystem::path& shader_folder) : shaders_(shader_folder) {}

  void DrawFrame(World& world, const gl::Target& output, AntiAliasing anti_aliasing) {
    stats = {};
    // A scene starts with none of the last one's big pictures, so that those of both are never
    // held at once; one that it shows too is read again.
    if (std::exchange(scenes_cleared_, world.scenes_cleared()) != world.scenes_cleared()) {
      textures_.DropBigPictures();
    }
    textures_.NextFrame();
    meshes_.DropDead();
    auto& scene = world.Get<RenderScene>();
    scene.cameras.ForEach([this](Camera& camera) {
      if (camera.target_texture != nullptr) DrawIntoTexture(camera);
    });
    bool overlays_drawn = false;
    if (Camera* camera = scene.MainCamera(); camera == nullptr) {
      Clear(output, Rgb(0x000000), GL_COLOR_BUFFER_BIT);
    } else if (camera->blur) {
      DrawCamera(*camera, filters_.BeginBlur(output));
      filters_.FinishBlur(output);
    } else if (anti_aliasing == AntiAliasing::kEdgeFilter && output.HasAlpha()) {
      // The overlays go first, onto clear black, so that the rasteriser fills them in while the
      // scene's vertices are still being placed; the smoothed scene is then laid beneath them,
      // and its pass is the only one left once the scene is done.
      Clear(output, Rgb(0x000000, 0.0F), GL_COLOR_BUFFER_BIT);
      DrawOverlays(scene, output);
      if (software_) flushes_.Flush();
      DrawCamera(*camera, filters_.BeginSmoothEdges(output));
      filters_.FinishSmoothEdges(output, true);
      overlays_drawn = true;
    } else if (anti_aliasing == AntiAliasing::kEdgeFilter) {
      DrawCamera(*camera, filters_.BeginSmoothEdges(output));
      filters_.FinishSmoothEdges(output);
    } else if (anti_aliasing == AntiAliasing::kMultisample) {
      DrawSmoothly(*camera, screen_samples_, output);
    } else {
      DrawCamera(*camera, output);
    }
    if (!overlays_drawn) DrawOverlays(scene, output);
    if (textures_.TakeUploadedBytes() >= kPeakAfterUploading) ReturnFreedMemory();
    stats.texture_bytes = textures_.bytes();
  }

  void DrawCamera(Camera& camera, const gl::Target& target) {
    Visit(camera, target.size, [&](const View& view, std::span<const DrawItem> items) {
      Clear(target, camera.background, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      DrawItems(camera, view, items);
    });
  }

  Stats stats;
  gl::Surface off_screen;

 private:
  // Calls `draw` with what the camera sees, between the camera's two hooks.
  template <typename Draw>
  void Visit(Camera& camera, Vec2 size, Draw draw) {
    camera.on_pre_cull.Invoke();
    const View view = camera.ViewFor(size.x / size.y);
    draw(view, list_.Collect(camera.world().Get<RenderScene>(), camera, view));
    camera.on_post_render.Invoke();
  }

  void DrawSmoothly(Camera& camera, gl::Surface& samples, const gl::Target& output) {
    const gl::Target target = samples.Prepare(output.size, kSamples);
    DrawCamera(camera, target);
    target.CopyTo(output);
  }

  void DrawIntoTexture(Camera& camera) {
    gl::Textures::Copy& copy = textures_.Bind(camera.target_texture);
    const gl::Target output{copy.framebuffer.id(), copy.size};
    if (camera.target_texture->format() == Texture::Format::kColorTarget) {
      DrawSmoothly(camera, texture_samples_, output);
      return;
    }
    Visit(camera, output.size, [&](const View& view, std::span<const DrawItem> items) {
      // Nothing reads a blank depth texture, so the usual empty one costs nothing.
      copy.blank = items.empty();
      if (copy.blank) return;
      Clear(output, camera.background, GL_DEPTH_BUFFER_BIT);
      DrawItems(camera, view, items);
    });
  }

  void DrawItems(const Camera& camera, const View& view, std::span<const DrawItem> items) {
    shaders_.SetView(view);
    while (!items.empty()) {
      std::size_t count = 1;
      if (items.front().batch != nullptr) {
        items.front().batch->Emit(view, batches_);
      } else {
        while (count < items.size() && items[count].SharesCallWith(items.front())) ++count;
        batches_.Flush(true);
        DrawMeshes(camera, items.first(count));
      }
      items = items.subspan(count);
    }
    batches_.Flush(true);
  }

  void DrawMeshes(const Camera& camera, std::span<const DrawItem> alike) {
    const DrawItem& first = alike.front();
    const SkinnedMeshRenderer* skinned = first.renderer->AsSkinned();
    placements_.clear();
    if (skinned != nullptr) {
      for (std::size_t bone = 0; bone < skinned->bone_count(); ++bone) {
        placements_.push_back(ToPlacement(skinned->BonePlacement(bone)));
      }
    } else {
      for (const DrawItem& item : alike) {
        const Mat4& matrix = item.renderer->transform().matrix();
        placements_.push_back(ToPlacement(glm::scale(matrix, Vec3(1.0F, item.shrink, 1.0F))));
      }
    }
    replacement_.shading = camera.replacement_shader.value_or(Shading::kDepth);
    const Mesh& mesh = *first.renderer->mesh;
    const Mesh::Part part = mesh.parts[first.part];
    meshes_.Draw({mesh, part, camera.replacement_shader ? replacement_ : *first.material,
                  placements_, skinned != nullptr});
    ++stats.draw_calls;
    const int flushes = stats.triangles / kTrianglesPerFlush;
    stats.triangles += static_cast<int>(part.index_count / 3 * alike.size());
    if (software_ && stats.triangles / kTrianglesPerFlush > flushes) flushes_.Flush();
  }

  void DrawOverlays(RenderScene& scene, const gl::Target& output) {
    const Vec2 size = output.size;
    output.Bind();
    shaders_.SetView({.view_projection = glm::ortho(0.0F, size.x, 0.0F, size.y)});
    scene.overlays.ForEach([this](const Overlay& overlay) { overlay.DrawOverlay(batches_); });
    batches_.Flush(false);
  }

  const bool software_ = IsSoftware();
  gl::FlushPacer flushes_;
  gl::Shaders shaders_;
  gl::Textures textures_;
  int scenes_cleared_ = 0;
  gl::MeshDrawer meshes_{shaders_, textures_};
  gl::BatchDrawer batches_{shaders_, textures_};
  gl::Filters filters_{shaders_, textures_};
  gl::Surface screen_samples_;
  gl::Surface texture_samples_;
  DrawList list_;
  Material replacement_;
  std::vector<gl::Placement> placements_;
};

Renderer::Renderer(const std::filesystem::path& shader_folder)
    : anti_aliasing(IsSoftware() ? AntiAliasing::kEdgeFilter : AntiAliasing::kMultisample),
      pipeline_(std::make_unique<Pipeline>(shader_folder)) {}

Renderer::~Renderer() = default;

void Renderer::Draw(World& world) {
  const gl::Target window{.framebuffer = 0, .size = ScreenSize(world)};
  // Samples resolve only into their own format, which the window may not have.
  const bool direct = anti_aliasing != AntiAliasing::kMultisample;
  // Samples are drawn with depth of their own.
  const gl::Target output =
      direct ? window : pipeline_->off_screen.Prepare(window.size, 0, /*with_depth=*/false);
  pipeline_->DrawFrame(world, output, anti_aliasing);
  if (!direct) output.CopyTo(window);
}

Image Renderer::Capture(World& world) {
  Image picture;
  Capture(world, picture);
  return picture;
}

void Renderer::Capture(World& world, Image& picture) {
  // Only a scene drawn straight into the picture needs depth there: the others have their own.
  const gl::Target output = pipeline_->off_screen.Prepare(
      ScreenSize(world), 0, /*with_depth=*/anti_aliasing == AntiAliasing::kNone);
  pipeline_->DrawFrame(world, output, anti_aliasing);
  output.Read(picture);
}

Image Renderer::Photograph(Camera& camera, glm::ivec2 size) {
  gl::Surface surface;
  const gl::Target output = surface.Prepare(size, 0);
  pipeline_->DrawCamera(camera, output);
  return output.Read();
}

const Renderer::Stats& Renderer::stats() const { return pipeline_->stats; }

}  // namespace isles
