/*
 * Moves the two slider knobs with touches and turns their positions into throttle or track
 * requests. Update first scans the touches, where a ray hitting the slider's named object starts
 * the hold and a miss or a lifted finger ends it, and then places the knob from the last touch
 * position. The throttle knob's height above its start becomes the static Dragvalue, which the cab
 * lever also writes; the track knob asks the engine to turn. In the tutorial, knob positions also
 * advance Count.
 */
#include "levelplay/controls/Controlsdrag.h"

#include "common/KeyValue.h"
#include "common/ProfileKeys.h"
#include "levelplay/cameras/MouseOrbitImproved.h"
#include "levelplay/controls/Controls3d.h"
#include "levelplay/hud/Tutorial.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/train/Engine.h"
#include "platform/anim/Tween.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace game {
using namespace platform;

namespace {
void Hide(const Ref<GameObject>& g) {
  if (GameObject* o = g.get()) o->SetActive(false);
}
void Disable(const Ref<Collider>& c) {
  if (Collider* col = c.get()) col->SetEnabled(false);
}
}  // namespace

// Invoke in Start names Getvaluenow by this string, so the two must agree.
void Controlsdrag::RegisterMethods(MethodTable& m) {
  m.Add("Getvaluenow", &Controlsdrag::Getvaluenow);
  m.Add("ResetAccelaration", &Controlsdrag::ResetAccelaration);
}

void Controlsdrag::Awake() {
  Obj = this;
  // Dragvalue is static, so without this an earlier level's throttle could carry over.
  Dragvalue = 0;
  Horizontalxvlaue = 0;
  Verticalxvalue = 0;
}

void Controlsdrag::OnEnable() {
  // Show the throttle that the cab lever or a reset left while the slider was hidden.
  if (Ishorizontal || !Button || Vector3::Approximately(Initialpos, Vector3::Zero())) return;
  // With a start height of -4.12, a Dragvalue of 1.5 puts the knob at -2.62. Before Start has run,
  // Initialpos is still zero and the check above leaves the knob alone.
  Vector3 p = Button->transform()->position();
  Button->transform()->SetPosition(
      {Verticalxvalue, Mathf::Clamp(Dragvalue + Initialpos.y, kKnobMin, kKnobMax), p.z});
}

void Controlsdrag::Start() {
  if (Button) Initialpos = Button->transform()->position();
  // The throttle keeps this origin for good, so its Diff is measured from the start height and not
  // from where the finger landed.
  if (!Ishorizontal) Pos1 = Initialpos.y;
  Ishold = false;
  Ishold1 = false;
  Input::SetMultiTouchEnabled(true);
  if (Tutorial::Obj) {
    Istutorial = true;
    _Tutorial = Tutorial::Obj;
  }
  if (Engine::Obj) _Engineref = Engine::Obj;
  if (UIcontrols::Obj) _UIcontrolsobj = UIcontrols::Obj;
  Invoke("Getvaluenow", 0.1f);
}

// Stores the knob's rest x 0.1 seconds after Start; until then it is the 0 from Awake. TrackKnob
// measures travel from it and ReleaseTrack springs back to it.
void Controlsdrag::Getvaluenow() {
  if (!Button) return;
  Horizontalxvlaue = Verticalxvalue = Button->transform()->position().x;
}

Engine* Controlsdrag::engine() const { return _Engineref ? _Engineref.get() : Engine::Obj.get(); }

Vector3 Controlsdrag::ToWorld(const Vector3& screen) const {
  return Cam ? Cam->ScreenToWorldPoint({screen.x, screen.y, 0}) : Vector3{};
}

void Controlsdrag::Update() {
  UIcontrols* ui = UIcontrols::Obj.get();
  if (ui && ui->Mapcamera && ui->Mapcamera->enabled()) return;
  if (MouseOrbitImproved::isRotatenow && !Istutorial) return;
  // Checked here once, because the scan and knob methods use both without a check.
  if (!Cam || !Button) return;
  if (Ishorizontal) {
    TrackScan();
    TrackKnob();
  } else {
    ThrottleScan();
    if (Ishold1) Checkvalue();
  }
}

void Controlsdrag::ReleaseTrack() {
  Ishold = false;
  if (Button) Tween::MoveTo(Button.get(), {.x = Horizontalxvlaue, .time = kSpringSeconds});
  Pos1 = 0;
  Pos2 = 0;
}

// A hold starts on movement and not on touch-down, so a finger resting still on the slider does
// not grab it.
void Controlsdrag::TrackScan() {
  for (const Touch& t : Input::touches()) {
    if (t.phase == TouchPhase::Moved) {
      ray = Cam->ScreenPointToRay({t.position.x, t.position.y, 0});
      if (Physics::Raycast(ray, hit, kRayLength)) {
        if (hit.transform->gameObject()->name() == "Horizontaltrack" && !Ishold) {
          Ishold = true;
          // The grab point is the shared pointer's, which the primary touch drives.
          Pos1 = ToWorld(Input::mousePosition()).x;
          Fingercount = t.fingerId;
          // A spring-back from the last release may still be running and would pull against the
          // finger.
          Tween::Stop(Button.get());
        }
        if (Ishold) Movepos = {t.position.x, t.position.y, 0};
      } else if (t.fingerId == Fingercount) {
        ReleaseTrack();
      }
    }
    if (t.phase == TouchPhase::Ended && t.fingerId == Fingercount && Ishold) ReleaseTrack();
  }
}

void Controlsdrag::TrackKnob() {
  if (!Ishold) return;
  float x = ToWorld(Movepos).x;
  Pos2 = x;
  Diff = x - Pos1;
  Transform* knob = Button->transform();
  Vector3 p = knob->position();
  p.x =
      Mathf::Clamp(Diff + Horizontalxvlaue, Horizontalxvlaue - kTrackTravel, Horizontalxvlaue + kTrackTravel);
  knob->SetPosition(p);
  Engine* e = engine();
  // With rest at 3, a drag of +1.5 puts the knob at 4.5, past the threshold of 4, and calls
  // TunrRight on each frame it is held there.
  if (p.x < Horizontalxvlaue - kTrackRequest && e) e->TurnLeft();
  if (p.x > Horizontalxvlaue + kTrackRequest) {
    if (e) e->TunrRight();
    if (Tutorial* tut = _Tutorial.get(); tut && tut->Count == 6) {
      if (Engine::Obj) Engine::Obj->ResetDragValues();
      // Step 7 is the one Checkvalue ends when the throttle reaches the bottom.
      tut->Count = 7;
      Hide(tut->Turntext);
    }
  }
}

void Controlsdrag::ThrottleScan() {
  for (const Touch& t : Input::touches()) {
    if (t.phase == TouchPhase::Moved) {
      ray1 = Cam->ScreenPointToRay({t.position.x, t.position.y, 0});
      if (Physics::Raycast(ray1, hit1, kRayLength)) {
        if (hit1.transform->gameObject()->name() == "Verticalbutton" && !Ishold1) {
          Ishold1 = true;
          Fingercount1 = t.fingerId;
        }
        if (Ishold1) Movepos1 = {t.position.x, t.position.y, 0};
      } else if (t.fingerId == Fingercount1) {
        Ishold1 = false;
      }
    }
    if (t.phase == TouchPhase::Ended && t.fingerId == Fingercount1 && Ishold1) Ishold1 = false;
  }
}

// Pos1 equals Initialpos.y, so the two cancel and the knob goes to the finger's world height,
// clamped. From a start of -4.12, a height of -3.12 gives a Dragvalue of 1.
void Controlsdrag::Checkvalue() {
  float y = ToWorld(Movepos1).y;
  Pos2 = y;
  Diff = y - Pos1;
  Transform* knob = Button->transform();
  Vector3 p = knob->position();
  p.y = Mathf::Clamp(Diff + Initialpos.y, kKnobMin, kKnobMax);
  knob->SetPosition(p);
  // In the tutorial the throttle does not follow the knob; the steps below set it to 2 or 0.
  if (!Istutorial) Dragvalue = p.y - Initialpos.y;
  Tutorial* tut = _Tutorial.get();
  if (!tut) return;
  // Above -2.25 means more than 1.87 of the 2 units of travel. Each step raises Count by one and
  // no two steps here have neighbouring numbers, so one call completes at most one.
  if (tut->Count == 2 && p.y > kTutorialFull) {
    Disable(tut->Verticalcontrol);
    tut->Count = 3;
    Hide(tut->Reversaccelaratetext);
    Dragvalue = 2;
  }
  if (tut->Count == 5 && p.y > kTutorialFull) {
    tut->Count = 6;
    Disable(tut->Verticalcontrol);
    Hide(tut->Reversaccelaratetext);
    Dragvalue = 2;
  }
  // The clamp returns the lower bound itself, so the knob does reach this value.
  if (tut->Count == 7 && p.y <= kKnobMin) {
    Time::SetTimeScale(1);
    tut->Count = 8;
    Disable(tut->Verticalcontrol);
    Hide(tut->Deaccelnow);
    Disable(tut->Gearcontrol);
    Dragvalue = 0;
  }
  if (tut->Count == 9 && p.y <= kKnobMin) {
    Time::SetTimeScale(1);
    tut->Count = 10;
    Disable(tut->Verticalcontrol);
    Hide(tut->Deaccelnow);
    if (TutorialControls3d::Obj) {
      Engine* e = engine();
      if (e && e->_Accelarationobj)
        if (auto* c = e->_Accelarationobj->gameObject()->GetComponent<Collider>()) c->SetEnabled(false);
    }
    Dragvalue = 0;
    common::KeyValue::SetString(common::ProfileKeys::Tutorialcheck, common::kTrue);
  }
}

// Moves only the knob. Dragvalue keeps its value, so a caller that wants the throttle closed has
// to set it as well.
void Controlsdrag::ResetAccelaration() {
  if (Ishorizontal || !Button) return;
  Vector3 p = Button->transform()->position();
  Button->transform()->SetPosition({Verticalxvalue, Mathf::Clamp(Initialpos.y, kKnobMin, kKnobMax), p.z});
}

}  // namespace game
