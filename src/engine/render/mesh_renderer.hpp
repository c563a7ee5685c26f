#pragma once

#include <limits>
#include <vector>

#include "engine/assets/material.hpp"
#include "engine/core/math.hpp"
#include "engine/render/drawable.hpp"

namespace isles {

struct Mesh;
struct Skin;
class SkinnedMeshRenderer;

// Draws a mesh at its object. Renderers that share a mesh and a material are drawn in one call.
class MeshRenderer : public Drawable {
 public:
  struct Sphere {
    Vec3 center;
    float radius;
  };

  MeshRenderer(const Mesh& drawn, std::vector<MaterialPtr> part_materials)
      : mesh(&drawn), materials(std::move(part_materials)) {}

  // Holds all of it, in the world.
  virtual Sphere BoundingSphere() const;
  virtual const SkinnedMeshRenderer* AsSkinned() const { return nullptr; }

  const Mesh* mesh;                    // Never null.
  std::vector<MaterialPtr> materials;  // One for each part of the mesh; they are shared.
  // Not drawn from farther away. A rigid mesh sinks to its origin near this, so it never pops.
  float draw_distance = std::numeric_limits<float>::max();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  Sphere SphereAt(const Mat4& placement) const;
};

// Draws a mesh where its bones are, wherever its own object may be.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  // From here a person is a speck that still costs thousands of triangles.
  static constexpr float kDrawDistance = 70.0F;

  SkinnedMeshRenderer(const Mesh& drawn, std::vector<MaterialPtr> part_materials, const Skin& skin,
                      std::vector<Ref<Object>> bones)
      : MeshRenderer(drawn, std::move(part_materials)), skin_(skin), bones_(std::move(bones)) {
    draw_distance = kDrawDistance;
  }

  Sphere BoundingSphere() const override;
  const SkinnedMeshRenderer* AsSkinned() const override { return this; }

  std::size_t bone_count() const { return bones_.size(); }
  // From the mesh's space to the world, for the vertices that follow one bone.
  Mat4 BonePlacement(std::size_t bone) const;

 private:
  const Skin& skin_;
  std::vector<Ref<Object>> bones_;
};

}  // namespace isles
