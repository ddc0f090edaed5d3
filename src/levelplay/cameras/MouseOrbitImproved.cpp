/*
 * Turns swipes into an orbit round the engine's body target. LateUpdate filters the touches and
 * Rotatenow adds their movement to the yaw x and the pitch y; FixedUpdate then eases the rig
 * towards the point those angles give. Both updates need _Camfollow to be set, in view 1 and not
 * frozen, and a time scale of exactly 1.
 */
#include "levelplay/cameras/MouseOrbitImproved.h"

#include <cmath>

#include "levelplay/cameras/Camfollow.h"
#include "levelplay/controls/Controlsdrag.h"
#include "levelplay/hud/Tutorial.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/train/Engine.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace game {
using namespace platform;

float MouseOrbitImproved::ClampAngle(float angle, float min, float max) {
  // Takes off a single turn before clamping: 370 becomes 10.
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return Mathf::Clamp(angle, min, max);
}

void MouseOrbitImproved::Start() {
  IsTutorial = false;
  IsRestrictCamera = false;
  Vector3 e = transform()->eulerAngles();
  // The orbit carries on from the rig's present angles: yaw is the turn about the y axis, pitch
  // the one about x.
  x = e.y;
  y = e.x;
  _Layermaskval = ~0b1111;
  Speedofcam = 0;
  Input::SetMultiTouchEnabled(true);
  if (Tutorial::Obj) {
    // Locked until the tutorial's camera hint.
    IsTutorial = true;
    IsRestrictCamera = true;
    _Tutorialobj = Tutorial::Obj;
  }
  if (Engine* eng = Engine::Obj.get()) {
    target = eng->Body_Target;
    _Engineref = eng;
  }
  if (UIcontrols::Obj) _UIcontrolsobj = UIcontrols::Obj;
  yMinLimit = 5;
  distanceMin = 10;
  // Equal limits pin the distance at 10, so the wheel has no effect while they stand.
  distanceMax = 10;
  isRotatenow = false;
  // With no finger down this only brings the starting pitch within its limits, and it needs the
  // target set above.
  Rotatenow();
}

bool MouseOrbitImproved::InputAllowed() const {
  Camfollow* rig = _Camfollow.get();
  if (!rig || rig->Camview != 1 || rig->IsCameraEnable) return false;
  if (Time::timeScale() != 1.0f) return false;
  UIcontrols* ui = _UIcontrolsobj ? _UIcontrolsobj.get() : UIcontrols::Obj.get();
  // Only swipes stop while the map is open; FixedUpdate has no such test, so the rig keeps
  // following the train.
  if (ui && ui->Mapcamera && ui->Mapcamera->enabled()) return false;
  return true;
}

void MouseOrbitImproved::LateUpdate() {
  if (!InputAllowed()) return;
  UIcontrols* ui = _UIcontrolsobj ? _UIcontrolsobj.get() : UIcontrols::Obj.get();
  const bool locked = IsTutorial && IsRestrictCamera;
  for (const Touch& t : Input::touches()) {
    if (t.phase == TouchPhase::Began) {
      if (locked) return;
      if (ui && ui->Cam) {
        ray = ui->Cam->ScreenPointToRay(t.position);
        if (Physics::Raycast(ray, hit, Mathf::Infinity, Physics::kDefaultRaycastLayers)) {
          const std::string& name = hit.transform->gameObject()->name();
          // A touch that lands on a slider knob belongs to the slider.
          if (name == "Horizontaltrack" || name == "Verticalbutton") {
            isRotatenow = false;
            // Ends the whole frame's touch handling, other fingers included. With isRotatenow off,
            // later movement is ignored until a new touch begins elsewhere.
            return;
          }
        }
      }
      isRotatenow = true;
      Xdiff = t.deltaPosition.x;
      Ydiff = t.deltaPosition.y;
    }
    if (isRotatenow) {
      Xdiff1 = t.deltaPosition.x - Xdiff;
      Ydiff1 = t.deltaPosition.y - Ydiff;
      if (locked) return;
      Rotatenow();
    }
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      Tutorial* tut = _Tutorialobj.get();
      // The first finger lifted after the camera is unlocked moves the tutorial on; raising Count
      // to 1 keeps later releases from repeating it.
      if (IsTutorial && !IsRestrictCamera && tut && tut->Count == 0) {
        tut->Count = 1;
        if (GameObject* hint = tut->Swipetochangecameratext.get()) hint->SetActive(false);
        tut->ShowReversenow();
      }
      isRotatenow = false;
    }
  }
}

void MouseOrbitImproved::Rotatenow() {
  if (Controlsdrag::Ishold || Controlsdrag::Ishold1 || !target) return;
  // The movement of every finger is added once a frame, however many fingers are down.
  long long frame = Time::frameCount();
  // LateUpdate calls this for each touch, and each call adds up all touches, so without the frame
  // check two fingers would count double.
  if (Input::touchCount() > 0) {
    if (rotated_frame_ == frame) return;
    rotated_frame_ = frame;
  }
  for (const Touch& t : Input::touches()) {
    // Yaw scales with distance, at 10 by xSpeed * 0.04 per unit of movement; pitch does not.
    x += t.deltaPosition.x * xSpeed * distance * 0.004f;
    y += t.deltaPosition.y * ySpeed * -0.006f;
  }
  y = ClampAngle(y, yMinLimit, yMaxLimit);
}

void MouseOrbitImproved::FixedUpdate() {
  Camfollow* rig = _Camfollow.get();
  if (!rig || rig->Camview != 1 || rig->IsCameraEnable || Time::timeScale() != 1.0f) return;
  GameObject* aim = target.get();
  if (!aim) return;
  float dt = Time::deltaTime();
  // The traction scale is negative in reverse; the follow rate goes by its size.
  float speed = _Engineref ? std::fabs(_Engineref->Speed) : 0.0f;
  Desiredcamspeed = speed / 12.0f;
  // A speed of 120 gives a rate of 10, while 48 gives 4 and is raised to 6, so the rig still
  // follows a standing train.
  if (Desiredcamspeed < 5.0f) Desiredcamspeed = 6.0f;
  // Starts from 0 and is eased itself, so the rig picks up its follow rate gradually.
  Speedofcam = Mathf::Lerp(Speedofcam, Desiredcamspeed, dt);
  rotation = Quaternion::Euler(y, x, 0);
  distance = Mathf::Clamp(distance - 5.0f * Input::GetAxis("Mouse ScrollWheel"), distanceMin, distanceMax);
  negDistance = Vector3(0, 0, -distance);
  // Built from the wanted rotation, not the rig's current one, so the lag of the easing below does
  // not feed back into the goal.
  position = rotation * negDistance + aim->transform()->position();
  Transform* t = transform();
  t->SetRotation(Quaternion::Lerp(t->rotation(), rotation, Speedofcam * dt));
  t->SetPosition(Vector3::Lerp(t->position(), position, Speedofcam * dt));
}

}  // namespace game
