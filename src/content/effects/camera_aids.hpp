#pragma once

namespace isles {

class Camera;
class CameraDepthCapture;
class CameraTransparentObject;
class Object;
class Sea;
class SeeThroughProps;
class World;

// The volume that reaches ahead from `eye`, an object that looks at the player from the camera.
CameraTransparentObject& AddSeeThroughVolume(Object& eye, SeeThroughProps& props);

// The second camera, by which the sea shades round a swimmer.
CameraDepthCapture& AddDepthCapture(Camera& main_camera, const Sea& sea);

// The camera high above the three islands, for the developers' screenshot.
void BuildTopdownCamera(World& world);

}  // namespace isles
