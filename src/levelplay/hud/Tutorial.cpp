/*
 * Sets up two tutorials, Tutorial for the sliders and TutorialControls3d for the cab levers, and
 * shows their hints. Both start with controls locked, and the show methods put up a hint and open
 * or flag the control it needs. Completing a lever or slider step happens in Controls3d and
 * Controlsdrag, which test Count, raise it and hide the hint.
 */
#include "levelplay/hud/Tutorial.h"

#include "levelplay/cameras/Camfollow.h"
#include "levelplay/cameras/MouseOrbitImproved.h"
#include "levelplay/controls/Controls3d.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/track/AllstationsContainer.h"
#include "levelplay/train/Engine.h"

namespace game {
using namespace platform;

namespace {
// The tutorial level always ends at this main station.
const char* const kTutorialDestination = "BIHAR";

void Show(const Ref<GameObject>& g, bool on) {
  if (GameObject* o = g.get()) o->SetActive(on);
}
void EnableCollider(const Ref<Collider>& c, bool on) {
  if (Collider* col = c.get()) col->SetEnabled(on);
}
void EnableObjectCollider(const Ref<GameObject>& g, bool on) {
  if (GameObject* o = g.get())
    if (auto* c = o->GetComponent<Collider>()) c->SetEnabled(on);
}
}  // namespace

void Tutorial::RegisterMethods(MethodTable& m) {
  m.Add("ShowChangecameratext", &Tutorial::ShowChangecameratext);
  m.Add("ShowForward", &Tutorial::ShowForward);
}

void Tutorial::Awake() { Obj = this; }

// Locks the controls first; the show methods below open gear and throttle again as their steps
// come.
void Tutorial::Start() {
  AllstationsContainer::TargetDestinationName = kTutorialDestination;
  for (auto* c : {&Pausebtn, &Camerabtn, &Horizontalcontrol, &Verticalcontrol, &Gearcontrol, &Mapbutton})
    EnableCollider(*c, false);
  Show(Swipetochangecameratext, false);
  Invoke("ShowChangecameratext", kCameraHintDelay);
}

// Lifts the swipe restriction together with showing the hint, so the player can do what it asks.
void Tutorial::ShowChangecameratext() {
  if (Camfollow* rig = Camfollow::Obj.get())
    if (auto* orbit = rig->gameObject()->GetComponent<MouseOrbitImproved>()) orbit->IsRestrictCamera = false;
  Show(Swipetochangecameratext, true);
}

void Tutorial::ShowReversenow() {
  EnableCollider(Gearcontrol, true);
  Show(Reversenow, true);
}

void Tutorial::ShowReversaccelarationnow() {
  Show(Reversaccelaratetext, true);
  EnableCollider(Verticalcontrol, true);
}

void Tutorial::ShowForward() {
  Show(Forwardnowtext, true);
  EnableCollider(Gearcontrol, true);
}

void TutorialControls3d::RegisterMethods(MethodTable& m) {
  m.Add("ShowCameraNow", &TutorialControls3d::ShowCameraNow);
}

// Count starts at 0, and the lever code acts only on the exact step numbers it expects.
void TutorialControls3d::Awake() {
  Obj = this;
  Count = 0;
  AllstationsContainer::TargetDestinationName = kTutorialDestination;
  for (auto* hint : {&Cameratext, &Geartext, &Acceltext, &Turntext, &Deacceltext}) Show(*hint, false);
  if (UIcontrols* ui = UIcontrols::Obj.get()) {
    EnableCollider(ui->Camerabtn, false);
    EnableObjectCollider(ui->Mapbutton, false);
  }
}

void TutorialControls3d::ShowCameraNow() {
  Show(Cameratext, true);
  if (UIcontrols* ui = UIcontrols::Obj.get()) EnableCollider(ui->Camerabtn, true);
}

// The reset puts the gear in reverse and flags it for the tutorial, so that pushing it past 80
// degrees can complete the step.
void TutorialControls3d::ShowGerarNow() {
  if (Engine* e = Engine::Obj.get())
    if (Controls3d* gear = e->_Gearobj.get()) gear->ResetVerticalDrag();
  Show(Geartext, true);
  if (UIcontrols* ui = UIcontrols::Obj.get()) EnableCollider(ui->Camerabtn, false);
}

// Without this flag CheckVerticalvalue would move the throttle but not complete the step.
void TutorialControls3d::ShowAccelnow() {
  if (Engine* e = Engine::Obj.get())
    if (Controls3d* throttle = e->_Accelarationobj.get()) throttle->IsTutorial = true;
  Show(Acceltext, true);
}

// CheckRightorLeft completes this step on a left turn while Count is 4.
void TutorialControls3d::ShowTurnnow() {
  if (Engine* e = Engine::Obj.get())
    if (Controls3d* turn = e->_Turnobj.get()) turn->IsTutorial = true;
  Show(Turntext, true);
}

// The throttle is flagged again; bringing it to zero while Count is 6 ends the cab tutorial.
void TutorialControls3d::Deaccelnow() {
  if (Engine* e = Engine::Obj.get())
    if (Controls3d* throttle = e->_Accelarationobj.get()) throttle->IsTutorial = true;
  Show(Deacceltext, true);
}

}  // namespace game
