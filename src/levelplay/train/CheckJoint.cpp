/*
 * Spawns the train, shows the chosen locomotive model, couples the locomotive to the coaches, and
 * handles wheel limits and flat-car buffers. Coupling is a timed sequence: contact with the
 * "AttachEngine" trigger links the joints, has Engine hold its bodies still and takes the controls
 * away. Two calls scheduled by name then run kBoardingSeconds later, one resetting mass and drag,
 * the other giving back the controls and storing a save point. Engine::IsEngingIdle and
 * UIcontrols::IsPassengersGettingIntoTrain mark the pause, and both must be cleared at its end for
 * driving to resume.
 */
#include "levelplay/train/CheckJoint.h"

#include <cmath>

#include "levelplay/cameras/Camfollow.h"
#include "levelplay/controls/Controlsdrag.h"
#include "levelplay/hud/Tutorial.h"
#include "levelplay/hud/UIcontrols.h"
#include "levelplay/passengers/CharactersHandler.h"
#include "levelplay/train/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/input/Input.h"

namespace game {
using namespace platform;

namespace {
void Show(const Ref<GameObject>& g, bool on) {
  if (GameObject* o = g.get()) o->SetActive(on);
}
}  // namespace

void InstantiateEnginenow::Awake() {
  auto prefab = Resources::Load<Prefab>(kTrainResource);
  if (!prefab) {
    Log::Error("InstantiateEnginenow: no resource \"" + kTrainResource + "\"");
    return;
  }
  Vector3 pos;
  Quaternion rot;
  if (Instancepos) {
    pos = Instancepos->transform()->position();
    rot = Instancepos->transform()->rotation();
  }
  GameObject* train = Instantiate(*prefab, pos, rot);
  if (!train) return;
  // Engine::Start moves the locomotive to this object, so the reference has to be in place before
  // Start runs.
  if (auto* engine = train->GetComponent<Engine>()) engine->MainEnginepositionobject = MainEnginepos;
}

// Engineselected counts from one: choice 2 shows _Allobjects[1]. All models are hidden first, so a
// choice of 0 or one past the list leaves none visible and logs a warning.
void CheckEngines::ShowSelected() {
  for (auto& o : _Allobjects) Show(o, false);
  int i = UIcontrols::Engineselected - 1;
  if (i >= 0 && i < static_cast<int>(_Allobjects.size())) {
    Show(_Allobjects[i], true);
  } else {
    Log::Warning("CheckEngines: no locomotive model " + std::to_string(UIcontrols::Engineselected));
  }
}

void CheckEngines::Update() {
  if (Input::GetKeyDown(KeyCode::Space)) ShowSelected();
}

// The Invoke calls in OnTriggerEnter find these methods by the same strings, so a rename has to be
// made in both places.
void CheckJoint::RegisterMethods(MethodTable& m) {
  m.Add("ResetDragvalues", &CheckJoint::ResetDragvalues);
  m.Add("Enablecontrolsnow", &CheckJoint::Enablecontrolsnow);
}

void CheckJoint::OnTriggerEnter(Collider* other) {
  if (!other || !other->CompareTag("AttachEngine")) return;
  Engine* engine = _Engineref.get();
  if (!engine) return;
  auto& bodies = engine->_Enginebodies;
  // Engine::Start cleared these connections. Body 0 is the locomotive; with fewer than two joints
  // or bodies nothing is linked, though the boarding pause still runs.
  if (Jointobjs.size() >= 2 && bodies.size() >= 2) {
    if (Jointobjs[0]) Jointobjs[0]->SetConnectedBody(bodies[0].get());
    if (Jointobjs[1]) Jointobjs[1]->SetConnectedBody(bodies[1].get());
  }
  // Switching the trigger object off keeps the same contact from starting the sequence twice.
  other->gameObject()->SetActive(false);
  if (auto* body = gameObject()->GetComponent<Rigidbody>()) body->SetIsKinematic(false);
  engine->isEngineattached = true;
  if (engine->Dooranimator) engine->Dooranimator->SetTrigger("Dooropen");
  engine->IncreaseDragValues();
  engine->BreakSound();
  // Engine::BreakSound returns early at a volume of exactly 1, so 0.95 lets the next braking be
  // heard.
  if (engine->_Breaksoundsource) engine->_Breaksoundsource->SetVolume(0.95f);
  if (engine->_Enginsoundsource) engine->_Enginsoundsource->Stop();
  // With Isbrake already set, the next throttle counts as a fresh start and plays the starting
  // sound.
  engine->Isbrake = true;
  engine->PlayIdlesound();
  if (CharactersHandler::Obj) {
    CharactersHandler::CheckCharacterLevel = 1;
    CharactersHandler::Obj->MoveCharactersIntoBhogie();
  }
  Invoke("ResetDragvalues", kBoardingSeconds);
  if (Tutorial* tut = Tutorial::Obj.get(); tut && tut->Count == 3) {
    if (Controlsdrag* slider = tut->_Controlsdragobj.get(); slider && slider->Button)
      slider->Button->transform()->SetPosition(slider->Initialpos);
    // A zero throttle here also means Engine::ResetDragValues computes a starting Applyspeed of 0,
    // so the train does not jump off after boarding.
    Controlsdrag::Ishold1 = false;
    Controlsdrag::Dragvalue = 0;
    tut->Invoke("ShowForward", kBoardingSeconds);
    tut->Count = 4;
  }
  if (TutorialControls3d* cab = TutorialControls3d::Obj.get(); cab && cab->Count == 0) {
    cab->Count = 1;
    cab->Invoke("ShowCameraNow", kBoardingSeconds);
    if (UIcontrols* ui = UIcontrols::Obj.get()) {
      for (auto* c : {&ui->Accelcollider, &ui->Turncollider, &ui->Gearbutton})
        if (*c) (*c)->SetEnabled(false);
    }
  }
  UIcontrols* ui = UIcontrols::Obj.get();
  if (!ui) return;
  ui->ResetAccelaration();
  ui->DisableControls();
  Show(ui->Attachenginetextobj, false);
  ui->MakeForward();
  if (Camfollow::Obj && Camfollow::Obj->Camview == 2) {
    if (ui->Maincameracomponent) ui->Maincameracomponent->SetEnabled(false);
    Show(engine->InteriorObject, true);
  }
  ui->IsPassengersGettingIntoTrain = true;
  Invoke("Enablecontrolsnow", kBoardingSeconds);
}

// Reaches direct children of Parentobj only. Unlike the similarly named Engine::ResetDragValues,
// it changes mass and drag and does not release held bodies.
void CheckJoint::ResetDragvalues() {
  Engine* engine = _Engineref.get();
  if (!engine || !engine->Parentobj) return;
  for (Transform* child : engine->Parentobj->transform()->children()) {
    if (auto* body = child->gameObject()->GetComponent<Rigidbody>()) {
      body->SetMass(10);
      body->SetDrag(0);
    }
  }
}

void CheckJoint::Enablecontrolsnow() {
  UIcontrols* ui = UIcontrols::Obj.get();
  if (!ui) return;
  Engine* engine = _Engineref.get();
  ui->Enablecontrols();
  if (Camfollow::Obj && Camfollow::Obj->Camview == 2) {
    if (ui->Maincameracomponent) ui->Maincameracomponent->SetEnabled(false);
    if (engine) Show(engine->InteriorObject, true);
    Show(ui->Verticalset, false);
    Show(ui->Horizontalset, false);
    Show(ui->Gearobj, false);
  }
  if (!engine) return;
  if (engine->Dooranimator) engine->Dooranimator->SetTrigger("Doorclose");
  engine->ResetDragValues();
  ui->IsPassengersGettingIntoTrain = false;
  Show(ui->_passengerstext, false);
  ui->Hidemap();
  // Stored last, once the bodies are released, so a later reset returns to the coupled train.
  engine->Checksavepoint();
}

void Tyrecheck::Start() {
  if (auto* body = gameObject()->GetComponent<Rigidbody>()) body->SetMaxAngularVelocity(50);
  // Both layer calls are static and name no body, so each further wheel just sets the same pairs
  // again: layer 0 ignores wheels, wheels still hit each other.
  Physics::IgnoreLayerCollision(0, kWheelLayer, true);
  Physics::IgnoreLayerCollision(kWheelLayer, kWheelLayer, false);
}

void FlatCar_Buffer_Move_Script::Start() {
  if (Transform* b = transform()->Find("Buffer")) Buffer = b;
  Buffer_Collider = gameObject()->GetComponent<BoxCollider>();
  if (transform()->localEulerAngles().y == 180.0f) Reverse = -1;
}

void FlatCar_Buffer_Move_Script::OnCollisionStay(const Collision& c) {
  if (!c.gameObject || c.gameObject->name() != "Buffer_Base") return;
  Buffer_Flag = true;
  // A relative z speed of 2 gives 0.02 per frame, or -0.02 with Reverse at -1.
  Velocity = std::fabs(c.relativeVelocity.z) / 100.0f * static_cast<float>(Reverse);
}

void FlatCar_Buffer_Move_Script::OnCollisionExit(const Collision&) { Buffer_Flag = false; }

void FlatCar_Buffer_Move_Script::Update() {
  Transform* b = Buffer.get();
  if (!b) return;
  Vector3 p = b->localPosition();
  float step;
  // The limit is tested before the step, so the buffer can pass 0.14 by one push: 0.13 plus 0.02
  // gives 0.15. It then creeps back 0.003 a frame, even while still touched, until it is under
  // 0.14 and can be pushed again. Steps are per frame, not scaled by time.
  if (Buffer_Flag && p.z < 0.14f) {
    step = Velocity;
  } else if (p.z > -0.14f) {
    step = -0.003f;
  } else {
    return;
  }
  p.z += step;
  b->SetLocalPosition(p);
  // The collider centre takes the same step, keeping the contact box on the visible buffer.
  if (BoxCollider* box = Buffer_Collider.get()) {
    Vector3 c = box->center();
    c.z += step;
    box->SetCenter(c);
  }
}

void FlatCar_HingeJoint_Break_Script::Update() {
  // Compares its roll with 30 degrees and does nothing with the result.
  [[maybe_unused]] bool tilted = transform()->eulerAngles().z > 30.0f;
}

}  // namespace game
