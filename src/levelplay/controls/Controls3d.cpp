/*
 * Turns a cab lever with the pointer and passes its angle on as throttle, direction or track
 * requests. Update casts a ray on a press to see whether this lever was hit, keeps the grab in
 * CheckNow and a hold flag, and hands each held frame to the method for the lever's kind. Those
 * methods measure from the press point and the pose at that moment, so no error builds up between
 * frames. Throttle and direction live in the static Controlsdrag::Dragvalue and Engine::Isreverse,
 * from which OnEnable restores the pose. Tutorial steps advance here when Count has the expected
 * value.
 */
#include "levelplay/controls/Controls3d.h"

#include "common/KeyValue.h"
#include "common/ProfileKeys.h"
#include "levelplay/cameras/Camrotate.h"
#include "levelplay/controls/Controlsdrag.h"
#include "levelplay/hud/Tutorial.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/train/Engine.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/probe/UiPressLog.h"

namespace game {
using namespace platform;

namespace {
// Euler angles read back in [0, 360); a lever's travel is worked out on the signed angle, so that a
// pose a hair below zero is not taken for nearly a full turn.
float Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

void Show(const Ref<GameObject>& g, bool on) {
  if (GameObject* o = g.get()) o->SetActive(on);
}
void EnableCollider(const Ref<Collider>& c, bool on) {
  if (Collider* col = c.get()) col->SetEnabled(on);
}
}  // namespace

// Update compares these with the name of the object the ray hit, so they must match the scene
// objects letter for letter.
const char* Controls3d::GrabName(Directiontype kind) {
  switch (kind) {
    case Directiontype::Horizontal:
      return "Horizontaldrag";
    case Directiontype::Vertical:
      return "Verticaldrag";
    case Directiontype::RightorLeft:
      return "RightorLeft";
    case Directiontype::Gear:
      return "Gear";
    case Directiontype::Horn:
      return "";
  }
  return "";
}

// An empty text also tells Release to leave the displayed text alone.
const char* Controls3d::HeldText(Directiontype kind) {
  switch (kind) {
    case Directiontype::Vertical:
      return "Accelaration";
    case Directiontype::RightorLeft:
      return "Track Change";
    case Directiontype::Gear:
      return "Gear";
    default:
      return "";
  }
}

Transform* Controls3d::lever() { return Button ? Button->transform() : transform(); }

// Returns a reference so that Update and Release write the same flag. The kinds are split as in
// UsesX.
bool& Controls3d::holdFlag() {
  return (_Directiontype == Directiontype::Horizontal || _Directiontype == Directiontype::RightorLeft)
             ? Ishold1
             : Ishold;
}

bool Controls3d::UsesX() const {
  return _Directiontype == Directiontype::Horizontal || _Directiontype == Directiontype::RightorLeft;
}

Camrotate* Controls3d::camrotate() const {
  return Cam ? Cam->gameObject()->GetComponent<Camrotate>() : nullptr;
}

void Controls3d::Start() {
  if (_Directiontype == Directiontype::RightorLeft) Initialrot1 = lever()->localEulerAngles();
  if (_Directiontype == Directiontype::Vertical) Initialrot = lever()->localEulerAngles();
  if (Engine::Obj) _Engineref = Engine::Obj;
  if (UIcontrols::Obj) _UIcontrolsobj = UIcontrols::Obj;
  int layer = LayerMask::NameToLayer("Controls3d");
  // An unknown layer gives mask 0, with which CastRay reports no hit and the lever cannot be
  // grabbed.
  _layermaskval = layer >= 0 ? (1 << layer) : 0;
  if (Cam) InitialCamrot = Cam->transform()->localEulerAngles();
}

// Poses the lever from the shared state, which may have changed while the lever was off: a
// Dragvalue of 1.5 gives 67.5 degrees, reverse gives 0 and forward 90.
void Controls3d::OnEnable() {
  Transform* t = lever();
  Vector3 e = t->localEulerAngles();
  if (_Directiontype == Directiontype::Vertical) {
    t->SetLocalEulerAngles({Controlsdrag::Dragvalue * 45.0f, e.y, e.z});
  } else if (_Directiontype == Directiontype::Gear) {
    t->SetLocalEulerAngles({Engine::Isreverse ? 0.0f : 90.0f, e.y, e.z});
  }
}

bool Controls3d::CastRay(RaycastHit& hit) {
  if (!Cam || _layermaskval == 0) return false;
  ray1 = Cam->ScreenPointToRay(Input::mousePosition());
  return Physics::Raycast(ray1, hit, Mathf::Infinity, _layermaskval);
}

// Ends the grab. The track lever returns to the pose saved in Start; the other kinds stay where
// they were left.
void Controls3d::Release() {
  holdFlag() = false;
  CheckNow = false;
  if (_Directiontype == Directiontype::RightorLeft) lever()->SetLocalEulerAngles(Initialrot1);
  if (*HeldText(_Directiontype) != '\0' && _Camrotateobj && _Camrotateobj->Controltext)
    _Camrotateobj->Controltext->SetText("");
}

void Controls3d::Update() {
  UIcontrols* ui = _UIcontrolsobj ? _UIcontrolsobj.get() : UIcontrols::Obj.get();
  if (ui && ui->Mapcamera && ui->Mapcamera->enabled()) return;
  if (_Directiontype == Directiontype::Horn) return;
  const std::string grab = GrabName(_Directiontype);
  // A reference, so a Release further down is seen by the check before the switch.
  bool& held = holdFlag();

  if (Input::GetMouseButtonDown(0)) {
    if (CastRay(hit1) && hit1.transform->gameObject()->name() == grab && !CheckNow) {
      // While passengers board, a press only shows the notice. CheckNow stays false, so holding on
      // does not move the lever.
      if (ui && ui->IsPassengersGettingIntoTrain) {
        Show(ui->_passengerstext, true);
        return;
      }
      Vector3 p = Input::mousePosition();
      // The drag origin and the starting pose are taken together; the lever then moves by the
      // difference and does not jump to the pointer.
      Pos1 = Pos2 = UsesX() ? p.x : p.y;
      Initialrot = lever()->localEulerAngles();
      CheckNow = true;
      UiPressLog::Report(grab);
      Camrotate::DontRotateNow = true;
      if (_Camrotateobj && _Camrotateobj->Controltext && _Directiontype != Directiontype::Horizontal)
        _Camrotateobj->Controltext->SetText(HeldText(_Directiontype));
    }
  }
  if (Input::GetMouseButton(0)) {
    if (CastRay(hit1)) {
      // Once held, the pointer may slide over another object of the layer without losing the
      // lever.
      if (hit1.transform->gameObject()->name() == grab || held) {
        held = true;
        Movepos1 = Input::mousePosition();
      }
    } else {
      // A ray that hits nothing ends the grab even with the button down. Coming back over the
      // lever sets the hold flag again, but CheckNow needs a new press.
      Release();
    }
  }
  if (Input::GetMouseButtonUp(0)) {
    if (held) Release();
    Camrotate::DontRotateNow = false;
  }
  if (!(held && CheckNow)) return;
  switch (_Directiontype) {
    case Directiontype::Horizontal:
      Checkvalue();
      break;
    case Directiontype::Vertical:
      CheckVerticalvalue();
      break;
    case Directiontype::RightorLeft:
      CheckRightorLeft();
      break;
    case Directiontype::Gear:
      CheckGearvalue();
      break;
    case Directiontype::Horn:
      break;
  }
}

void Controls3d::DisableOwnCollider() {
  if (auto* c = gameObject()->GetComponent<Collider>()) c->SetEnabled(false);
}

// Dragging left raises the angle because the divisor is negative: from 50 degrees, 100 pixels left
// give a Diff of -100 and 50 + 20 = 70. Nothing is asked of the engine here.
void Controls3d::Checkvalue() {
  Pos2 = Input::mousePosition().x;
  Diff = Pos2 - Pos1;
  Vector3 e = lever()->localEulerAngles();
  angle = {e.x, Mathf::Clamp(Signed(Initialrot.y) + Diff / kHorizontalDivisor, 40.0f, 90.0f), e.z};
  lever()->SetLocalEulerAngles(angle);
}

// Maps 0 to 90 degrees onto a throttle of 0 to 2. From 0 degrees, 135 pixels up give 45 degrees
// and a Dragvalue of 1.
void Controls3d::CheckVerticalvalue() {
  Pos2 = Input::mousePosition().y;
  Diff1 = Pos2 - Pos1;
  float ax = Mathf::Clamp(Signed(Initialrot.x) + Diff1 / kVerticalDivisor, 0.0f, 90.0f);
  Controlsdrag::Dragvalue = ax / 45.0f;
  TutorialControls3d* cab = TutorialControls3d::Obj.get();
  // Above 1.85, that is past 83.25 degrees, the full-throttle step counts as done. Dragvalue is
  // set after the engine call, so 2 is what remains whatever that call does to it.
  if (Controlsdrag::Dragvalue > kFullThrottleStep && IsTutorial && cab && cab->Count == 2) {
    cab->Count = 3;
    Show(cab->Acceltext, false);
    DisableOwnCollider();
    if (Engine* e = _Engineref.get()) e->ResetDragValues();
    Controlsdrag::Dragvalue = 2;
  }
  // The last step ends with the lever at the bottom. The clamp yields exactly 0 there, so the test
  // needs no tolerance. The finished tutorial is then stored.
  if (Controlsdrag::Dragvalue <= 0 && IsTutorial && cab && cab->Count == 6) {
    cab->Count = 7;
    Show(cab->Deacceltext, false);
    DisableOwnCollider();
    Time::SetTimeScale(1);
    if (Tutorial* tut = Tutorial::Obj.get()) EnableCollider(tut->Verticalcontrol, false);
    common::KeyValue::SetString(common::ProfileKeys::Tutorialcheck, common::kTrue);
  }
  Vector3 e = lever()->localEulerAngles();
  angle = {ax, e.y, e.z};
  lever()->SetLocalEulerAngles(angle);
}

// Runs on each held frame, so a turn request repeats while the lever stays past a threshold. From
// 60 degrees, 205 pixels left give 101 and ask for left, 155 pixels right give 29 and ask for
// right; between 30 and 100 nothing is asked.
void Controls3d::CheckRightorLeft() {
  Pos2 = Input::mousePosition().x;
  Diff = Pos2 - Pos1;
  float ay = Mathf::Clamp(Signed(Initialrot.y) + Diff / kHorizontalDivisor, 0.0f, 130.0f);
  Engine* eng = _Engineref.get();
  if (ay > kLeftAngle) {
    if (eng) eng->TurnLeft();
    TutorialControls3d* cab = TutorialControls3d::Obj.get();
    if (IsTutorial && cab && cab->Count == 4) {
      cab->Count = 5;
      Show(cab->Turntext, false);
      DisableOwnCollider();
      if (eng) eng->ResetDragValues();
      if (Camrotate* look = camrotate()) look->Isreturn = false;
      if (UIcontrols* ui = _UIcontrolsobj ? _UIcontrolsobj.get() : UIcontrols::Obj.get()) {
        for (auto* c : {&ui->Camerabtn, &ui->Accelcollider, &ui->Turncollider, &ui->Gearbutton})
          EnableCollider(*c, true);
      }
    }
  }
  if (ay < kRightAngle && eng) eng->TunrRight();
  Vector3 e = lever()->localEulerAngles();
  angle = {e.x, ay, e.z};
  lever()->SetLocalEulerAngles(angle);
}

void Controls3d::CheckGearvalue() {
  Pos2 = Input::mousePosition().y;
  Diff1 = Pos2 - Pos1;
  float ax = Mathf::Clamp(Signed(Initialrot.x) + Diff1 / kVerticalDivisor, 0.0f, 90.0f);
  UIcontrols* ui = _UIcontrolsobj ? _UIcontrolsobj.get() : UIcontrols::Obj.get();
  // Outside the tutorial, 45 degrees divides reverse from forward. Comparing with Isreverse makes
  // MakeReverse or MakeForward run once per crossing and not on each frame.
  if (!IsTutorial) {
    if (ax < kGearForward && !Engine::Isreverse) {
      Engine::Isreverse = true;
      if (ui) ui->MakeReverse();
    } else if (ax >= kGearForward && Engine::Isreverse) {
      Engine::Isreverse = false;
      if (ui) ui->MakeForward();
    }
  } else if (ax > kTutorialGearForward && Engine::Isreverse) {
    // The tutorial only lets the gear go forward.
    Engine::Isreverse = false;
    if (Engine::Obj) Engine::Obj->Moveforward();
    TutorialControls3d* cab = TutorialControls3d::Obj.get();
    if (cab && cab->Count == 1) {
      // CheckVerticalvalue waits for this value, and ShowAccelnow sets the throttle's IsTutorial
      // flag that it also needs.
      cab->Count = 2;
      Show(cab->Geartext, false);
      cab->ShowAccelnow();
      DisableOwnCollider();
      if (Engine* e = _Engineref.get()) e->IncreaseDragValues();
    }
  }
  Vector3 e = lever()->localEulerAngles();
  angle = {ax, e.y, e.z};
  lever()->SetLocalEulerAngles(angle);
}

// With the cab tutorial present this also selects reverse, without which the forward step in
// CheckGearvalue could not fire. The pose goes to zero, but Dragvalue is not touched.
void Controls3d::ResetVerticalDrag() {
  if (TutorialControls3d::Obj) {
    IsTutorial = true;
    if (Camrotate* look = camrotate()) look->Isreturn = true;
    Engine::Isreverse = true;
  }
  lever()->SetLocalEulerAngles(Vector3::Zero());
}

// InitialCamrot is filled in Start, so this must not be called earlier.
void Controls3d::ResetCameraAngles() {
  if (Cam) Cam->transform()->SetLocalEulerAngles(InitialCamrot);
  if (Camrotate* look = camrotate()) look->Isreturn = true;
}

}  // namespace game
