/*
 * Turns swipes into a yaw and pitch for the cab camera and eases its local rotation towards them
 * while a finger is held. DontRotateNow is static, so it stops every instance, and enabling one
 * clears it.
 */
#include "levelplay/cameras/Camrotate.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace game {
using namespace platform;

void Camrotate::Start() {
  Multiplier = 20;
  _Layermaskval = ~(1 << 15);
}

void Camrotate::OnEnable() { DontRotateNow = false; }

void Camrotate::LateUpdate() {
  if (DontRotateNow || Isreturn) return;
  for (const Touch& t : Input::touches()) {
    if (t.phase == TouchPhase::Began) {
      Ishold = true;
      Prev = rotationX;
      Diff = 0;
      Xdiff = t.deltaPosition.x;
      Ydiff = t.deltaPosition.y;
    }
    if (Ishold) {
      Prev = rotationX;
      Diff = 0;
      // With Multiplier at 20 the factor is 0.4: a delta of 10 adds 4 degrees.
      rotationX += t.deltaPosition.x * Multiplier * 0.02f;
      rotationY += t.deltaPosition.y * Multiplier * 0.02f;
      Xdiff1 = t.deltaPosition.x * Multiplier - Xdiff;
      Ydiff1 = t.deltaPosition.y * Multiplier - Ydiff;
      if (Mathf::Abs(Xdiff1) > 0.2f || Mathf::Abs(Ydiff1) > 0.2f) Diff = 10;
      rotationX = Mathf::Clamp(rotationX, -50.0f, 50.0f);
      // The pitch is negated when applied, so this band becomes 8 to 30.
      rotationY = Mathf::Clamp(rotationY, -30.0f, -8.0f);
    }
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      Ishold = false;
      DontRotateNow = false;
    }
  }
  // Easing stops with the hold, leaving the view where it had got to.
  if (Ishold) {
    Transform* tr = transform();
    tr->SetLocalRotation(Quaternion::Lerp(tr->localRotation(), Quaternion::Euler(-rotationY, rotationX, 0),
                                          rotationSpeed * Time::deltaTime()));
  }
}

}  // namespace game
