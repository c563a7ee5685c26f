#pragma once

#include "engine/assets/material.hpp"
#include "engine/assets/mesh.hpp"
#include "engine/assets/texture.hpp"
#include "engine/render/shore_map.hpp"
#include "engine/scene/component.hpp"

namespace isles {

// Draws water at y = 0 as far as the eye can see, wherever its object is.
class Sea : public Component {
 public:
  Sea();

  // Gives shallows and foam to the rigid meshes at and below `land`, as they stand now.
  void AddShores(const Object& land);
  const MaterialPtr& material() const { return material_; }

 protected:
  void OnCreate() override;

 private:
  Mesh disc_;
  ShoreMap shore_map_;
  std::unique_ptr<Texture> ripples_;
  MaterialPtr material_;
};

// Draws a dome of sky and drifting clouds round its object, behind everything else.
class Sky : public Component {
 protected:
  void OnCreate() override;

 private:
  Mesh dome_;
  std::unique_ptr<Texture> clouds_;
};

}  // namespace isles
