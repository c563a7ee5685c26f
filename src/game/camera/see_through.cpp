/*
 * Swaps the materials of props inside a trigger volume for see-through copies and puts the old
 * ones back later. CameraTransparentObject stretches the volume from the camera to the player and
 * passes its enter and exit events to SeeThroughProps, which keeps one record per prop, keyed by
 * the number that TransparentObject took on creation.
 */
#include "game/camera/see_through.hpp"

#include "engine/core/math.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/globals/global_variables.hpp"
#include "game/globals/layers.hpp"
#include "game/world/tree.hpp"

namespace isles {
namespace {

// Metres: nearer than this, the camera is inside the player and nothing needs to fade.
constexpr float kShortestVolume = 0.1F;

}  // namespace

void TransparentObject::OnCreate() {
  unique_key_ = GlobalVariables::unique_transparent_key++;
  const auto* tree = object().Find<TreeObject>();
  selfRenderer_ = (tree != nullptr ? *tree->originMesh : object()).Find<MeshRenderer>();
}

MaterialPtr MaterialPool::GetNewTransparentMaterial(const Texture* mainTex) const {
  auto material = std::make_shared<Material>(material_pref);
  material->main_texture = mainTex;
  return material;
}

void SeeThroughProps::EnterTransparent(Collider& collider) {
  const Object& prop = collider.object();
  if (prop.tag != GlobalVariables::Tag_Object_Transparent) return;
  const auto* marker = prop.Find<TransparentObject>();
  // A prop already on record is passed over, or its see-through copies would be saved as the old
  // materials.
  if (marker == nullptr || object_casted_dict_.contains(marker->unique_key())) return;
  MeshRenderer* renderer = marker->selfRenderer();
  if (renderer == nullptr) return;

  object_casted_dict_[marker->unique_key()] = {&collider, renderer, renderer->materials};
  for (MaterialPtr& material : renderer->materials) {
    material = materialPool->GetNewTransparentMaterial(material->main_texture);
    // On other layers just the first material is swapped: of three, the second and third stay as
    // they were.
    if (prop.layer() != layers::kMultiMaterialProp) break;
  }
}

void SeeThroughProps::ExitTransparent(Collider& collider) {
  const auto* marker = collider.object().Find<TransparentObject>();
  if (marker == nullptr) return;
  if (const auto record = object_casted_dict_.extract(marker->unique_key())) {
    record.mapped().Restore();
  }
}

void SeeThroughProps::RestoreHiddenProps() {
  std::erase_if(object_casted_dict_, [](const auto& entry) {
    const ObjectToTransparent& record = entry.second;
    const bool hidden = !record.collider || !record.collider->live();
    if (hidden) record.Restore();
    return hidden;
  });
}

void SeeThroughProps::RestoreAllProps() {
  for (const auto& [key, record] : object_casted_dict_) record.Restore();
  object_casted_dict_.clear();
}

void SeeThroughProps::ObjectToTransparent::Restore() const {
  if (renderer) renderer->materials = old_materials;
}

void CameraTransparentObject::OnLateFrame() {
  // Runs before the early returns, so that switched-off props get their materials back even
  // without an aim.
  selectAndLockTarget->RestoreHiddenProps();
  if (aim == nullptr) return;
  // The volume stands where the camera is.
  const Vec3 eye = transform().position();
  const Vec3 ahead = aim->position() - eye;
  const float length = glm::length(ahead);
  // This also keeps the division by the length below from meeting zero.
  if (length < kShortestVolume) return;
  transform().SetRotation(LookRotation(ahead / length));
  ChangeLongSize(length);
}

void CameraTransparentObject::ChangeLongSize(float length) {
  // The volume is one unit long, so a length of 4 becomes a z scale of 4; the width and height are
  // kept.
  transform().SetLocalScale(Vec3(Vec2(transform().local_scale()), length));
}

}  // namespace isles
