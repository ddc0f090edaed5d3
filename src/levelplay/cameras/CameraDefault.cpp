/*
 * Orbits a camera round TargetLookAt in two stages: input sets the yaw, pitch and wanted distance,
 * then the distance and each position axis are damped towards them. Start fixes the distance that
 * Reset goes back to. LateUpdate does the rest, and leaves the camera alone while there is no
 * target.
 */
#include "levelplay/cameras/CameraDefault.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace game {
using namespace platform;

void CameraDefault::Start() {
  // Clamped before it is stored, so Reset restores a distance within the limits.
  Distance = Mathf::Clamp(Distance, DistanceMin, DistanceMax);
  startingDistance = Distance;
  Reset();
}

void CameraDefault::Reset() {
  mouseX = 0;
  mouseY = 10;
  Distance = startingDistance;
  desiredDistance = Distance;
}

void CameraDefault::LateUpdate() {
  Transform* aim = TargetLookAt.get();
  if (!aim) return;
  if (Input::GetMouseButton(0)) {
    mouseX += Input::GetAxis("Mouse X") * X_MouseSensitivity;
    mouseY -= Input::GetAxis("Mouse Y") * Y_MouseSensitivity;
  }
  while (mouseY < -360.0f) mouseY += 360.0f;
  while (mouseY > 360.0f) mouseY -= 360.0f;
  mouseY = Mathf::Clamp(mouseY, Y_MinLimit, Y_MaxLimit);
  float scroll = Input::GetAxis("Mouse ScrollWheel");
  if (scroll < -0.01f || scroll > 0.01f)
    desiredDistance = Mathf::Clamp(Distance - scroll * MouseWheelSensitivity, DistanceMin, DistanceMax);

  float dt = Time::deltaTime();
  Distance = Mathf::SmoothDamp(Distance, desiredDistance, velDistance, DistanceSmooth, dt);
  desiredPosition = aim->position() + Quaternion::Euler(mouseY, mouseX, 0) * Vector3(0, 0, -Distance);
  Vector3 p = transform()->position();
  position = Vector3(Mathf::SmoothDamp(p.x, desiredPosition.x, velX, X_Smooth, dt),
                     Mathf::SmoothDamp(p.y, desiredPosition.y, velY, Y_Smooth, dt),
                     Mathf::SmoothDamp(p.z, desiredPosition.z, velZ, X_Smooth, dt));
  transform()->SetPosition(position);
  // Aimed after the move, so the target stays centred while the position still lags.
  transform()->LookAt(aim->position());
}

}  // namespace game
