#pragma once

#include <vector>

#include "engine/physics/listeners.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"
#include "game/audio/sound_pool.hpp"

namespace isles {

class TreeObject;

// What the trees of a scene share.
class TreeManager final : public Component {
 public:
  // The hitboxes that push a tree's pieces.
  LayerMask SkillLayer = 0;
  ClipSet broken_clips;
  ClipSet leaves_clips;
  ClipSet wood_clips;
};

// Something that falls off a tree. It is hidden until then, and remembers where it belongs.
class TreeDebris : public Component, public ContactListener {
 public:
  void ResetPos();

 private:
  void OnCreate() final;

  Vec3 origin_loc_pos_{0.0F};
  Quat origin_loc_rot_ = kNoRotation;
  Vec3 origin_loc_scale_{1.0F};
};

// A log. The first hitbox to touch it, each time it appears, pushes it.
class TreePart final : public TreeDebris, public TriggerListener {
 public:
  TreeManager* treeManager = nullptr;

  // Shrinks away after `seconds`.
  void DelayDoScale(float seconds);

 private:
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnContactEnter(const Hit& contact) override;
  Routine Shrink(float delay);

  bool isAddForced_ = false;
  TweenGroup shrinking_;
};

// A tree's fallen crown.
class TreeLeaves final : public TreeDebris {
 public:
  TreeObject* main_tree = nullptr;

  void DelayDoDisactive(float seconds);

 private:
  void OnContactEnter(const Hit& contact) override;
  Routine Hide(float delay);
};

// A tree that falls to pieces when a tree-breaking skill touches its trigger, and stands again
// 5.5 s later.
class TreeObject final : public Component, public TriggerListener {
 public:
  TreeManager* treeManager = nullptr;
  Object* originMesh = nullptr;
  TreeLeaves* leaves_part = nullptr;
  // At least one.
  std::vector<TreePart*> tree_parts;

  void OnTriggerEnter(Collider& other) override;
  void DestroyTree();

 private:
  void OnEnable() override;
  Routine Respawn();
  void Regrow();

  bool broken_ = false;
};

// Another trigger of a tree.
class TreeSubCollider final : public Component, public TriggerListener {
 public:
  TreeObject* tree_main = nullptr;

 private:
  void OnTriggerEnter(Collider& other) override { tree_main->OnTriggerEnter(other); }
};

}  // namespace isles
