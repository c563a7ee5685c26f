/*
 * Reads the touches late in each frame and sends them either to the pinch or, one finger at a
 * time, to tapping and dragging. A touch that hits nothing opens a drag, later moves store a pixel
 * delta, and `TakeDrag` hands that delta on and clears it. The drag state is mirrored in the hub's
 * `IsRotatingZone`, so a drag has to be closed through `EndDrag`.
 */
#include "game/camera/camera_touching_raycast_update.hpp"

#include <algorithm>
#include <utility>

#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/pointer_router.hpp"
#include "game/camera/see_through.hpp"
#include "game/camera/select_and_lock_target.hpp"
#include "game/camera/virtual_camera_base.hpp"
#include "game/controls/variable_joystick.hpp"
#include "game/globals/global_variables.hpp"
#include "game/hub/game_manager.hpp"
#include "game/world/interact_zone.hpp"

namespace isles {
namespace {

// The spread of a pinch, over what it was at first, does nothing between these.
constexpr float kPinchClosed = 0.85F;
constexpr float kPinchSpread = 1.15F;

}  // namespace

Vec2 CameraTouchingRaycastUpdate::TakeDrag() {
  // Clearing the flag while reading it keeps one movement from turning the view twice.
  return std::exchange(isRotating_, false) ? deltaPosition_ : Vec2(0.0F);
}

// A reference into the main camera's body, so assigning to it moves the camera.
float& CameraTouchingRaycastUpdate::zoom() const {
  return selectAndLockTarget->main_cam->body->camera_distance;
}

void CameraTouchingRaycastUpdate::OnStart() {
  if (cameraTransparentObject != nullptr) cameraTransparentObject->ChangeLongSize(zoom());
}

void CameraTouchingRaycastUpdate::OnLateFrame() {
  const std::span<const Touch> touches = world().Get<Input>().touches();
  const int last = static_cast<int>(touches.size()) - 1;
  const int stick = moveJoystick->pointerID;
  // The end of a drag goes unseen when it is cancelled, or lifts while other fingers stay. A drag
  // left on would let the next finger's tap through a screen to the world behind it.
  const auto drags = [this](const Touch& touch) {
    // A touch that has just begun under the same id is a new finger, not the old drag going on.
    return touch.id == dragFinger_ && touch.phase != TouchPhase::kBegan &&
           touch.phase != TouchPhase::kEnded && touch.phase != TouchPhase::kCancelled;
  };
  if (touchingRightScreen_ && std::ranges::none_of(touches, drags)) EndDrag();
  // A lone finger on the stick is not for this class. Past this line a held stick means at least
  // two touches, so `last - 1` below is a valid index.
  if (touches.empty() || (stick >= 0 && touches.size() == 1)) return;
  if (stick < 0 && touches.size() == 2) {
    Pinch(touches[0], touches[1]);
  } else {
    // Another finger may have lifted since the stick's came down, so the ids can have gaps.
    Route(touches[touches[last].id == stick ? last - 1 : last]);
  }
}

void CameraTouchingRaycastUpdate::Route(const Touch& touch) {
  // Once a drag has moved it may pass over the interface without stopping. Any other finger over
  // the interface is ignored, its first contact included, so pressing a button never taps the
  // world.
  if (!isDragging_ && world().Get<ui::PointerRouter>().IsFingerOverUi(touch.id)) {
    isRotating_ = false;
  } else if (touch.phase == TouchPhase::kBegan) {
    Tap(touch);
  } else if (touch.phase == TouchPhase::kMoved && touchingRightScreen_) {
    // The exchange stores the new position and yields the old one: from (100, 200) to (110, 195)
    // the delta is (10, -5).
    deltaPosition_ = touch.position - std::exchange(lastPosition_, touch.position);
    isRotating_ = isDragging_ = true;
  } else if (touch.phase == TouchPhase::kEnded) {
    EndDrag();
  }
}

void CameraTouchingRaycastUpdate::Tap(const Touch& touch) {
  const Vec2 pixel = touch.position;
  const std::optional<Hit> hit =
      world().Get<Physics>().Raycast(GlobalVariables::mainCamera->ScreenPointToRay(pixel),
                                     maxRayDistance, {raycastLayer, Triggers::kInclude});
  // Only a ray that hits nothing within range starts a drag. A hit on an object with neither tag
  // below does nothing at all.
  if (!hit) {
    dragFinger_ = touch.id;
    lastPosition_ = pixel;
    touchingRightScreen_ = DontDestroyGameManager::instance->IsRotatingZone = true;
    isDragging_ = false;
  } else if (hit->collider->object().tag == GlobalVariables::Tag_Enemy) {
    selectAndLockTarget->SelectAndLockTargetRaycastHit(*hit->collider);
    on_enemy_tapped.Invoke();
  } else if (hit->collider->object().tag == GlobalVariables::Tag_InteractableObject) {
    interactZone->InteractZoneRaycastHit(*hit->collider);
  }
}

void CameraTouchingRaycastUpdate::EndDrag() {
  isRotating_ = touchingRightScreen_ = isDragging_ = false;
  DontDestroyGameManager::instance->IsRotatingZone = false;
}

void CameraTouchingRaycastUpdate::Pinch(const Touch& first, const Touch& second) {
  // Such as the slider and the forward button of a boat.
  const auto& pointers = world().Get<ui::PointerRouter>();
  if (pointers.IsFingerOverUi(first.id) && pointers.IsFingerOverUi(second.id)) return;

  const auto either = [&](TouchPhase phase) {
    return first.phase == phase || second.phase == phase;
  };
  const float spread = glm::distance(first.position, second.position);
  // The spread at first contact stays the reference for the whole pinch, as later moves do not
  // update it.
  if (either(TouchPhase::kBegan)) {
    startZoomDistance_ = spread;
    return;
  }
  if (!either(TouchPhase::kMoved)) return;
  const float ratio = spread / startZoomDistance_;
  // From 200 pixels, spreads between 170 and 230 do nothing. At 240 the camera comes one step
  // closer on each frame in which a finger moves.
  if (ratio > kPinchClosed && ratio < kPinchSpread) return;

  const bool zooms_in = startZoomDistance_ < spread;
  // The bound is tested before the step: at exactly 3.0 it still goes to 2.5, and is then held.
  if (zooms_in ? zoom() < minZoom : zoom() > maxZoom) return;
  zoom() += zooms_in ? -zoomSpeed : zoomSpeed;
  if (cameraTransparentObject != nullptr) cameraTransparentObject->ChangeLongSize(zoom());
}

}  // namespace isles
