#include "engine/render/sea_and_sky.hpp"

#include <array>

#include "engine/assets/assets.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/world.hpp"

namespace isles {
namespace {

constexpr std::uint32_t kSpokes = 32;

// Each ring of the sea's disc is this much wider than the last.
constexpr float kRingGrowth = 1.5F;
constexpr std::uint32_t kSeaRings = 17;
// The shader lays the disc under the eye, so it must never be culled.
constexpr float kEverywhere = 1e6F;

constexpr float kDomeRadius = 1500.0F;
constexpr std::array kDomeElevations = {90.0F, 72.0F, 60.0F, 52.0F, 45.0F, 38.0F, 31.0F, 24.0F,
                                        18.0F, 13.0F, 9.0F,  6.0F,  3.0F,  -0.5F, -6.0F};
// The elevations that the panorama of clouds spans.
constexpr float kLowestCloud = -0.5F;
constexpr float kHighestCloud = 45.0F;
// The panorama repeats, so its first and last rows would bleed into each other.
constexpr float kCloudMargin = 0.001F;

// Adds `rings` circles of vertices, each joined to the one before; `place` is given the ring, the
// direction of the spoke and how far round it is. Rings that widen face up.
template <typename Place>
void AddRings(Mesh& mesh, std::uint32_t rings, Place place) {
  for (std::uint32_t ring = 0; ring < rings; ++ring) {
    for (std::uint32_t spoke = 0; spoke <= kSpokes; ++spoke) {
      const float turns = static_cast<float>(spoke) / kSpokes;
      place(ring, FromYaw(spoke == kSpokes ? 0.0F : turns * 360.0F) * kForward, turns);
      if (ring == 0 || spoke == 0) continue;
      const std::uint32_t outer = ring * (kSpokes + 1) + spoke;
      const std::uint32_t inner = outer - (kSpokes + 1);
      mesh.indices.insert(mesh.indices.end(),
                          {inner - 1, outer - 1, outer, inner - 1, outer, inner});
    }
  }
  mesh.Finish();
}

std::unique_ptr<Texture> LoadTile(World& world, std::string_view name) {
  auto tile = Texture::Load(world.Get<Assets>(), name);
  tile->repeats = true;
  return tile;
}

}  // namespace

Sea::Sea()
    : material_(std::make_shared<Material>(Material{.name = "sea",
                                                    .shading = Shading::kWater,
                                                    .shore_map = &shore_map_,
                                                    .render_queue = render_queue::kWater,
                                                    .z_write = false,
                                                    .double_sided = true})) {}

void Sea::AddShores(const Object& land) {
  land.ForEachInChildren<MeshRenderer>([this](const MeshRenderer& renderer) {
    if (renderer.AsSkinned() != nullptr || renderer.mesh == &disc_) return;
    shore_map_.Add(*renderer.mesh, renderer.transform().matrix());
  });
}

void Sea::OnCreate() {
  AddRings(disc_, kSeaRings, [this](std::uint32_t ring, const Vec3& direction, float) {
    const float radius = std::pow(kRingGrowth, static_cast<float>(ring) - (kSeaRings - 1));
    disc_.positions.push_back(ring == 0 ? Vec3(0.0F) : direction * radius);
  });
  disc_.bounds = {Vec3(-kEverywhere), Vec3(kEverywhere)};
  ripples_ = LoadTile(world(), "effects/ripples.png");
  material_->main_texture = ripples_.get();
  object().Add<MeshRenderer>(disc_, std::vector{material_});
}

void Sky::OnCreate() {
  AddRings(dome_, kDomeElevations.size(), [this](std::uint32_t ring, const Vec3& way, float turns) {
    const float angle = kDomeElevations[ring] * kDegreesToRadians;
    const float height = InverseLerp(kLowestCloud, kHighestCloud, kDomeElevations[ring]);
    dome_.positions.push_back((way * std::cos(angle) + kUp * std::sin(angle)) * kDomeRadius);
    dome_.uvs.emplace_back(turns, Lerp(kCloudMargin, 1.0F - kCloudMargin, height));
  });
  clouds_ = LoadTile(world(), "effects/clouds.png");
  clouds_->mipmapped = false;
  const Material material{.name = "sky",
                          .shading = Shading::kSky,
                          .main_texture = clouds_.get(),
                          .render_queue = render_queue::kSky,
                          .z_write = false,
                          .double_sided = true};
  object().Add<MeshRenderer>(dome_, std::vector{std::make_shared<Material>(material)});
}

}  // namespace isles
