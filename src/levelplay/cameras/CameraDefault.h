#pragma once
// A free orbit camera around a target, turned with the pointer and zoomed with the wheel. Optional: a
// scene may put it on any camera.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace game {

class CameraDefault : public platform::Behaviour {
 public:
  platform::Ref<platform::Transform> TargetLookAt;
  float Distance = 5;
  float DistanceMin = 3;
  float DistanceMax = 10;
  float DistanceSmooth = 0.05f;
  float X_MouseSensitivity = 5;
  float Y_MouseSensitivity = 5;
  float MouseWheelSensitivity = 5;
  float X_Smooth = 0.05f;
  float Y_Smooth = 0.1f;
  float Y_MinLimit = -40;
  float Y_MaxLimit = 80;
  float mouseX = 0;
  float mouseY = 0;
  float startingDistance = 0;
  float desiredDistance = 0;
  float velDistance = 0;
  float velX = 0, velY = 0, velZ = 0;
  platform::Vector3 position;
  platform::Vector3 desiredPosition;

  void Start() override;
  void LateUpdate() override;
  // Back to the distance and angles of the start.
  void Reset();
};

}  // namespace game
