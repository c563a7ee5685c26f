#pragma once

#include <map>
#include <vector>

#include "engine/assets/material.hpp"
#include "engine/physics/listeners.hpp"
#include "engine/scene/component.hpp"

namespace isles {

class MeshRenderer;

// Marks a prop that turns see-through between the camera and the player. Its object has the
// collider and is tagged "PropTransparent".
class TransparentObject final : public Component {
 public:
  int unique_key() const { return unique_key_; }
  // That of the intact mesh of a tree, else that of its own object; null when there is none.
  MeshRenderer* selfRenderer() const { return selfRenderer_; }

 private:
  void OnCreate() override;

  int unique_key_ = 0;
  Ref<MeshRenderer> selfRenderer_;
};

class MaterialPool final : public Component {
 public:
  Material material_pref;

  // A new copy each time, freed when its renderer lets go of it.
  MaterialPtr GetNewTransparentMaterial(const Texture* mainTex) const;
};

// The props that are see-through now; a part of `SelectAndLockTarget`.
class SeeThroughProps {
 public:
  MaterialPool* materialPool = nullptr;

  void EnterTransparent(Collider& collider);
  void ExitTransparent(Collider& collider);
  // A collider that is switched off gives no exit, so its prop is given its materials back here.
  void RestoreHiddenProps();
  void RestoreAllProps();

 private:
  struct ObjectToTransparent {
    void Restore() const;

    Ref<Collider> collider;
    Ref<MeshRenderer> renderer;
    std::vector<MaterialPtr> old_materials;
  };

  std::map<int, ObjectToTransparent> object_casted_dict_;
};

// The trigger that reaches from the camera to the player. It is one unit long before scaling.
class CameraTransparentObject final : public Component, public TriggerListener {
 public:
  SeeThroughProps* selectAndLockTarget = nullptr;
  // Where the player's head is. The hard lock frames both fighters, so the player can be far from
  // the middle of the picture: the volume turns toward them and reaches them in every frame.
  const Transform* aim = nullptr;

  void ChangeLongSize(float length);

 private:
  void OnTriggerEnter(Collider& other) override { selectAndLockTarget->EnterTransparent(other); }
  void OnTriggerExit(Collider& other) override { selectAndLockTarget->ExitTransparent(other); }
  void OnLateFrame() override;
  void OnDisable() override { selectAndLockTarget->RestoreAllProps(); }
};

}  // namespace isles
