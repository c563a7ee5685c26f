#pragma once

#include <functional>
#include <vector>

#include "engine/assets/image.hpp"
#include "engine/scene/roster.hpp"

namespace isles {

class BatchRenderer;
class Camera;
class MeshRenderer;
class Overlay;

// The system that lists what there is to draw. It needs no graphics context.
class RenderScene {
 public:
  // Overlays are drawn in the order they were added.
  void AddOverlay(const Overlay& overlay) { overlays.Add(overlay); }
  void RemoveOverlay(const Overlay& overlay) { overlays.Remove(overlay); }

  // The live camera that draws to the screen, or null.
  Camera* MainCamera();

  // Draws what a camera sees, live or not, at any size. The host sets it; it may throw.
  std::function<Image(Camera& camera, glm::ivec2 size)> photograph;

  // Components join these by themselves while they are live.
  Roster<Camera> cameras;
  Roster<const MeshRenderer> meshes;
  Roster<const BatchRenderer> batches;
  Roster<const Overlay> overlays;
};

}  // namespace isles
