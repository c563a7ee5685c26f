/*
 * Ties the two kinds of canvas to the screen and the world. An enabled canvas is registered with
 * `Canvases`, which asks it for its graphics and for the point under a pixel. A screen canvas
 * works in pixels and is refitted when the window changes; a world canvas works in its own units
 * and reaches pixels through the main camera.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>

#include "engine/input/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/drawable.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvases.hpp"
#include "engine/ui/pointer_router.hpp"

namespace isles::ui {
namespace {

// Brings a world canvas into the batch drawing of the scene; the painting itself is left to
// `Canvases`.
class WorldCanvasRenderer final : public BatchRenderer {
 public:
  explicit WorldCanvasRenderer(const WorldCanvas& canvas) : canvas_(canvas) {
    render_queue = render_queue::kWorldUi;
  }

  void Emit(const View& view, BatchSink& sink) const override {
    // Its children may stray well beyond its rectangle, as thrown numbers do.
    constexpr float kReachMetres = 6.0F;
    // The renderer is a component of its own, so it has to ask whether the canvas is enabled.
    if (canvas_.enabled() && view.Sees(transform().position(), kReachMetres)) {
      world().Get<Canvases>().DrawInWorld(canvas_, sink);
    }
  }

 private:
  const WorldCanvas& canvas_;
};

float ScreenScale(World& world) {
  const Vec2 room = world.Get<Screen>().size() / ScreenCanvas::kDesignSize;
  // The tighter direction decides: 1600 x 1200 gives 0.833 across and 1.111 up, so the scale is
  // 0.833.
  return std::min(room.x, room.y);
}

}  // namespace

void Canvas::OnEnable() {
  world().Get<Canvases>().Add(*this);
  world().Get<PointerRouter>();  // It runs from its first use.
}

void Canvas::OnDisable() { world().Get<Canvases>().Remove(*this); }

void ScreenCanvas::FitScreen() {
  const Vec2 size = world().Get<Screen>().size();
  // An unchanged size costs nothing. A window without area is skipped, as its scale of zero would
  // be divided by below.
  if (size == screen_size_ || size.x < 1.0F || size.y < 1.0F) return;
  screen_size_ = size;
  scale_factor_ = ScreenScale(world());
  transform().SetLocal(Vec3(size * 0.5F, 0.0F), kNoRotation, Vec3(scale_factor_));
  // The rectangle takes up the room left over: 1600 x 1200 at a scale of 0.833 is 1920 x 1440
  // units.
  rect().SetSize(size / scale_factor_);
}

void ScreenCanvas::Collect(std::vector<PlacedGraphic>& graphics) const {
  graphics.clear();
  // Places the canvas's origin at the middle of the screen and scales units to pixels. This has to
  // agree with `FromScreen`, which returns the pixel unchanged.
  CollectGraphics(object(), {{scale_factor_, 0.0F}, {0.0F, scale_factor_}, screen_size_ * 0.5F},
                  graphics);
}

// Small windows do not lower the text below one pixel to a unit.
float WorldCanvas::pixels_per_unit() const { return std::max(ScreenScale(world()), 1.0F); }

void WorldCanvas::Collect(std::vector<PlacedGraphic>& graphics) const {
  graphics.clear();
  CollectGraphics(object(), {}, graphics);
}

std::optional<Vec2> WorldCanvas::FromScreen(Vec2 pixel) const {
  const Camera* camera = world().Get<RenderScene>().MainCamera();
  if (camera == nullptr) return std::nullopt;
  const Ray ray = camera->ScreenPointToRay(pixel);
  const Vec3 origin = transform().InverseTransformPoint(ray.origin);
  // The difference of two transformed points gives the ray's direction in canvas units, scale
  // included.
  const Vec3 step = transform().InverseTransformPoint(ray.At(1.0F)) - origin;
  // The panel lies at z = 0. Equal signs mean that the ray leads away from it, and a zero that it
  // runs parallel or starts on the plane.
  if (origin.z * step.z >= 0.0F) return std::nullopt;
  // From z = -5 with a step of 0.5, the ray meets the plane after 10 steps.
  return Vec2(origin - step * (origin.z / step.z));
}

std::optional<Vec2> WorldCanvas::ToScreen(Vec2 point) const {
  const Camera* camera = world().Get<RenderScene>().MainCamera();
  if (camera == nullptr) return std::nullopt;
  const Vec3 pixel = camera->WorldToScreenPoint(transform().TransformPoint(Vec3(point, 0.0F)));
  // A point behind the camera has no positive depth, and its x and y would mislead.
  return pixel.z > 0.0F ? std::optional(Vec2(pixel)) : std::nullopt;
}

ScreenCanvas& MakeScreenCanvas(Object& object, int order) {
  // The rectangle must be there before `FitScreen`, which sets its size.
  object.Add<RectTransform>();
  auto& canvas = object.Add<ScreenCanvas>(order);
  canvas.FitScreen();
  return canvas;
}

WorldCanvas& AddWorldCanvas(Object& parent, std::string name, Vec2 size, float metres_per_unit) {
  Object& object = AddRect(parent, std::move(name), Centered(Vec2(0.0F), size)).object();
  object.transform().SetLocalScale(Vec3(metres_per_unit));
  auto& canvas = object.Add<WorldCanvas>();
  // The renderer keeps a reference to the canvas, so the canvas is added first.
  object.Add<WorldCanvasRenderer>(canvas);
  return canvas;
}

}  // namespace isles::ui
