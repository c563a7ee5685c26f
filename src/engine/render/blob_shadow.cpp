#include "engine/render/blob_shadow.hpp"

#include <array>

#include "engine/assets/assets.hpp"
#include "engine/assets/texture.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/world.hpp"

namespace isles {
namespace {

constexpr Color kShade = Rgb(0x14204A, 0.5F);
// The search starts this far above the feet, which may be a little sunk.
constexpr float kLift = 0.5F;
constexpr float kFadeHeight = 9.0F;
constexpr float kDrawDistance = SkinnedMeshRenderer::kDrawDistance;
// The quad is slid toward the eye along the lines of sight, by this many radii. It looks the same
// and clears the bumps under it; characters are drawn after it, so it never covers their feet.
constexpr float kPullToEye = 0.6F;

constexpr std::array<Vec2, 4> kCorners = {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
constexpr std::array<std::uint32_t, 6> kIndices = {0, 1, 2, 0, 2, 3};

}  // namespace

BlobShadow::BlobShadow(float radius, LayerMask ground) : radius_(radius), ground_(ground) {
  render_queue = render_queue::kShadows;
}

void BlobShadow::OnCreate() {
  texture_ = &world().Get<Assets>().Get<Texture>("effects/shadow.png");
}

void BlobShadow::Emit(const View& view, BatchSink& sink) const {
  const Vec3 feet = transform().position();
  if (glm::distance(feet, view.eye) > kDrawDistance || !view.Sees(feet, kFadeHeight)) return;
  const auto ground = world().Get<Physics>().Raycast({feet + kUp * kLift, kDown},
                                                     kLift + kFadeHeight, {.layers = ground_});
  if (!ground) return;

  const float nearness = InverseLerp(kLift + kFadeHeight, kLift, ground->distance);
  const float radius = radius_ * Lerp(0.5F, 1.0F, nearness);
  const Vec3 across = Normalized(ProjectOnPlane(kRight, ground->normal)) * radius;
  const Vec3 along = glm::cross(across, ground->normal);
  std::array<BatchVertex, kCorners.size()> vertices;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vec2 side = kCorners[i] * 2.0F - 1.0F;
    const Vec3 corner = ground->point + across * side.x + along * side.y;
    vertices[i] = {MoveTowards(corner, view.eye, radius * kPullToEye), kCorners[i],
                   ToColor32(kShade * Color(1.0F, 1.0F, 1.0F, nearness))};
  }
  sink.Draw({texture_, vertices, kIndices});
}

}  // namespace isles
