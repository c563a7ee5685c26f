#pragma once

#include "engine/camera/camera_placers.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "game/camera/camera_shake.hpp"

namespace isles {

// One of the game's virtual cameras, which is switched on and off with its object.
class VirtualCameraBase : public Component {
 public:
  VirtualCamera* selfVCamera = nullptr;
  CameraShake* cameraShake = nullptr;

  void SwitchTarget(Object* follow, Object* lookAt) {
    selfVCamera->follow = follow;
    selfVCamera->look_at = lookAt;
  }

 protected:
  VirtualCameraBase() = default;
};

// The camera that follows the pivot. The distance of its body is the zoom.
class MainVirtualCamera final : public VirtualCameraBase {
 public:
  // Found at creation.
  ThirdPersonFollow* body = nullptr;

 private:
  void OnCreate() override { body = &object().Get<ThirdPersonFollow>(); }
};

}  // namespace isles
