/*
 * Breaks a tree into loose pieces and later makes it whole. The pieces wait hidden in the scene
 * and remember the pose they had at creation. Breaking shows them in place of the whole mesh and
 * starts their timers, and regrowing restores their poses and shows the mesh again.
 */
#include "game/world/tree.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/combat/skills/skill_base_object_part.hpp"
#include "game/globals/layers.hpp"

namespace isles {
namespace {

// Lying and shrinking take 3.55 s together. That has to stay below the respawn time, because a
// normal regrowth resets the pieces without hiding them.
constexpr float kLieSeconds = 3.0F;
constexpr float kShrinkSeconds = 0.55F;
constexpr float kRespawnSeconds = 5.5F;
constexpr float kPushForce = 150.0F;

}  // namespace

void TreeDebris::OnCreate() {
  origin_loc_pos_ = transform().local_position();
  origin_loc_rot_ = transform().local_rotation();
  origin_loc_scale_ = transform().local_scale();
  object().SetActive(false);
}

void TreeDebris::ResetPos() {
  // The scale matters as much as the place: a log ends its fall at scale zero and would be
  // invisible the next time.
  transform().SetLocal(origin_loc_pos_, origin_loc_rot_, origin_loc_scale_);
}

void TreePart::DelayDoScale(float seconds) { StartRoutine(Shrink(seconds)); }

Routine TreePart::Shrink(float delay) {
  co_await Seconds(delay);
  shrinking_.Add(tween::Scale(object(), Vec3(0.0F), kShrinkSeconds).OnComplete([this] {
    object().SetActive(false);
  }));
}

void TreePart::OnDisable() {
  isAddForced_ = false;
  // A log hidden halfway through must drop its tween, or the shrinking could carry on after its
  // pose was reset.
  shrinking_.Kill();
}

void TreePart::OnTriggerEnter(Collider& other) {
  if (isAddForced_ || !InMask(other.object().layer(), treeManager->SkillLayer)) return;
  isAddForced_ = true;
  // The push follows the hitbox's own forward direction, wherever on the log it touched.
  object().Get<RigidBody>().AddForce(other.transform().forward() * kPushForce);
}

void TreePart::OnContactEnter(const Hit& /*contact*/) {
  SoundPool::Instance->PlayRandomSound(treeManager->wood_clips, transform().position());
}

void TreeLeaves::DelayDoDisactive(float seconds) { StartRoutine(Hide(seconds)); }

Routine TreeLeaves::Hide(float delay) {
  co_await Seconds(delay);
  object().SetActive(false);
}

void TreeLeaves::OnContactEnter(const Hit& /*contact*/) {
  SoundPool::Instance->PlayRandomSound(main_tree->treeManager->leaves_clips,
                                       transform().position());
}

void TreeObject::OnTriggerEnter(Collider& other) {
  if (other.object().layer() == layers::kPlayer) return;
  const auto* part = other.object().Find<SkillBaseObjectPart>();
  if (part != nullptr && part->skill().isCanDestroyTree) DestroyTree();
}

void TreeObject::DestroyTree() {
  SoundPool::Instance->PlayRandomSound(treeManager->broken_clips,
                                       tree_parts.front()->transform().position());
  broken_ = true;
  // Pieces are switched on before their timers start, since a hidden object runs no routines.
  leaves_part->object().SetActive(true);
  leaves_part->DelayDoDisactive(kLieSeconds);
  for (TreePart* part : tree_parts) {
    part->object().SetActive(true);
    part->DelayDoScale(kLieSeconds);
  }
  originMesh->SetActive(false);
  StartRoutine(Respawn());
}

Routine TreeObject::Respawn() {
  co_await Seconds(kRespawnSeconds);
  Regrow();
}

void TreeObject::Regrow() {
  broken_ = false;
  leaves_part->ResetPos();
  for (TreePart* part : tree_parts) part->ResetPos();
  originMesh->SetActive(true);
}

// Its island was hidden while it lay broken, which ended the routines that would have mended it.
void TreeObject::OnEnable() {
  if (!broken_) return;
  // The pieces' own timers may have ended with the island too, so they are hidden here by hand
  // before the regrowth.
  leaves_part->object().SetActive(false);
  for (TreePart* part : tree_parts) part->object().SetActive(false);
  Regrow();
}

}  // namespace isles
