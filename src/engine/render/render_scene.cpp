/*
 * Finds the screen's camera by visiting the live ones; the last without a texture wins.
 */
#include "engine/render/render_scene.hpp"

#include "engine/render/camera.hpp"

namespace isles {

Camera* RenderScene::MainCamera() {
  Camera* main = nullptr;
  cameras.ForEach([&main](Camera& camera) {
    if (camera.target_texture == nullptr) main = &camera;
  });
  return main;
}

}  // namespace isles
