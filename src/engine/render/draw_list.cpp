/*
 * Gathers what one camera sees and sorts it for drawing. `Collect` passes the scene's meshes
 * through `AddMesh`, which culls them and adds an item per part, then adds the batch renderers
 * unculled. Meshes seen more than once get a common group from `GroupOf`, so that the sort leaves
 * them side by side and `SharesCallWith` can join them. The lists are used again, so a result
 * holds until the next `Collect`.
 */
#include "engine/render/draw_list.hpp"

#include <algorithm>
#include <array>
#include <tuple>

#include "engine/assets/mesh.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_scene.hpp"

namespace isles {
namespace {

// The last share of its draw distance, over which a mesh shrinks away.
constexpr float kShrinkShare = 0.15F;

// Metres by which the wind may lean leaves out of their mesh's box.
constexpr float kSway = 0.2F;

// Whether any of a rigid mesh's box may be in sight. Tighter than its bounding sphere for a flat or
// long mesh, such as a chunk of ground, whose sphere reaches far above and below it.
bool BoxInView(const MeshRenderer& renderer, const View& view) {
  const Mat4& placement = renderer.transform().matrix();
  const Bounds& bounds = renderer.mesh->bounds;
  const Vec4 center = placement * Vec4(bounds.center(), 1.0F);
  const Vec3 half = 0.5F * bounds.size();
  // The matrix columns carry rotation and scale, so these are the box's half edges in the world.
  const std::array<Vec3, 3> axes = {Vec3(placement[0]) * half.x, Vec3(placement[1]) * half.y,
                                    Vec3(placement[2]) * half.z};
  // A box is dropped when it lies wholly behind one plane. One beyond a corner of the view may
  // still pass, which costs a draw but hides nothing.
  return std::ranges::all_of(view.planes, [&](const Vec4& plane) {
    const Vec3 normal(plane);
    // How far the box extends along the normal. Half edges of 2, 1 and 3 against an upward normal
    // give 1, plus 0.2 for sway, so the centre may lie 1.2 behind the plane.
    const float reach = std::abs(glm::dot(normal, axes[0])) + std::abs(glm::dot(normal, axes[1])) +
                        std::abs(glm::dot(normal, axes[2])) + kSway;
    return glm::dot(plane, center) >= -reach;
  });
}

}  // namespace

bool DrawItem::SharesCallWith(const DrawItem& other) const {
  // Batch items have no renderer and never share. Skinned meshes are left out even when all else
  // agrees.
  return renderer != nullptr && other.renderer != nullptr && group == other.group &&
         part == other.part && material == other.material && renderer->AsSkinned() == nullptr &&
         other.renderer->AsSkinned() == nullptr;
}

const std::vector<DrawItem>& DrawList::Collect(RenderScene& scene, const Camera& camera,
                                               const View& view) {
  items_.clear();
  groups_.clear();
  const bool opaque_only = camera.replacement_shader.has_value();
  const auto masked_in = [&camera](const Drawable& drawable) {
    return InMask(drawable.object().layer(), camera.culling_mask);
  };
  scene.meshes.ForEach([&](const MeshRenderer& renderer) {
    if (masked_in(renderer)) AddMesh(renderer, opaque_only, view);
  });
  scene.batches.ForEach([&](const BatchRenderer& batch) {
    // A replacement shader is for opaque meshes, so batches are skipped altogether.
    if (opaque_only || !masked_in(batch)) return;
    items_.push_back({.queue = batch.render_queue,
                      .order = batch.sorting_order,
                      .depth = -glm::distance(batch.transform().position(), view.eye),
                      .serial = static_cast<std::uint32_t>(items_.size()),
                      .batch = &batch});
  });
  // This sort does not keep equal items in order. The serial, unique to each item, settles ties
  // and makes the result repeatable.
  std::ranges::sort(items_, {}, [](const DrawItem& item) {
    return std::tie(item.queue, item.order, item.depth, item.group, item.part, item.serial);
  });
  return items_;
}

void DrawList::AddMesh(const MeshRenderer& renderer, bool opaque_only, const View& view) {
  const auto [center, radius] = renderer.BoundingSphere();
  const float distance = glm::distance(center, view.eye);
  // The share of the draw distance still left. At 94 of 100 metres it is 0.06, and 0.06 / 0.15
  // gives a shrink of 0.4. Without perspective, distance neither hides nor shrinks.
  const float spare = view.perspective ? 1.0F - distance / renderer.draw_distance : 1.0F;
  // The cheap sphere test goes first and spares most hidden meshes the box test.
  if (spare <= 0.0F || !view.Sees(center, radius)) return;
  if (renderer.AsSkinned() == nullptr && !BoxInView(renderer, view)) return;

  const std::uint32_t group = GroupOf(renderer.mesh, distance);
  // Parts without a material of their own are not drawn.
  const std::size_t parts = std::min(renderer.mesh->parts.size(), renderer.materials.size());
  for (std::uint32_t part = 0; part < parts; ++part) {
    const Material& material = *renderer.materials[part];
    if (opaque_only && !material.IsOpaque()) continue;
    // Opaque parts take the distance of their group's first member, because differing depths would
    // scatter alike meshes through the list. Blended parts need their own distance to be layered
    // properly.
    items_.push_back({.queue = material.render_queue,
                      .order = renderer.sorting_order,
                      .depth = material.IsOpaque() ? groups_[group].distance : -distance,
                      .group = group,
                      .serial = static_cast<std::uint32_t>(items_.size()),
                      .renderer = &renderer,
                      .material = &material,
                      .part = part,
                      .shrink = Clamp01(spare / kShrinkShare)});
  }
}

std::uint32_t DrawList::GroupOf(const Mesh* mesh, float distance) {
  const auto group =
      static_cast<std::uint32_t>(std::ranges::find(groups_, mesh, &Group::mesh) - groups_.begin());
  // Not found means an index one past the end, which is just where the new group goes. Later
  // members leave its distance as it is.
  if (group == groups_.size()) groups_.push_back({mesh, distance});
  return group;
}

}  // namespace isles
