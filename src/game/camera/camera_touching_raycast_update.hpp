#pragma once

#include "engine/core/handlers.hpp"
#include "engine/scene/component.hpp"
#include "game/globals/layers.hpp"

namespace isles {

class CameraTransparentObject;
class InteractZone;
class SelectAndLockTarget;
class VariableJoystick;
struct Touch;

// Routes the fingers that are not on the movement stick: two pinch the zoom; one that lands on an
// enemy or on something to talk to taps it; one that lands on empty world drags the view round.
class CameraTouchingRaycastUpdate final : public Component {
 public:
  SelectAndLockTarget* selectAndLockTarget = nullptr;
  InteractZone* interactZone = nullptr;
  VariableJoystick* moveJoystick = nullptr;
  CameraTransparentObject* cameraTransparentObject = nullptr;
  Handlers<> on_enemy_tapped;

  LayerMask raycastLayer = layers::kTapMask;
  float maxRayDistance = 30.0F;
  // The camera's distance steps by `zoomSpeed`, and ends at most one step beyond a bound.
  float zoomSpeed = 0.5F;
  float minZoom = 3.0F;
  float maxZoom = 20.0F;

  // A drag waits for the pivot.
  bool isRotating() const { return isRotating_; }
  // That drag in pixels, once; otherwise zero.
  Vec2 TakeDrag();

 private:
  void OnStart() override;
  void OnLateFrame() override;

  void Route(const Touch& touch);
  void Tap(const Touch& touch);
  void EndDrag();
  void Pinch(const Touch& first, const Touch& second);
  float& zoom() const;

  float startZoomDistance_ = 0.0F;
  Vec2 lastPosition_{0.0F};
  Vec2 deltaPosition_{0.0F};
  bool isRotating_ = false;
  // The touch began on empty world; and it has moved since.
  bool touchingRightScreen_ = false;
  bool isDragging_ = false;
  // The finger that began the drag.
  int dragFinger_ = -1;
};

}  // namespace isles
