/*
 * Gives scene objects simple behaviour that starts from platform events and needs no caller.
 * Delayed and tweened steps are found by name, so the strings passed to Invoke and the tween must
 * match those in RegisterMethods. Each component keeps its own state, such as the angle being
 * turned or the index of the next object to show.
 */
#include "levelplay/world/SceneHelpers.h"

#include "platform/anim/Tween.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"

using namespace platform;

namespace game {

void Rotate::RegisterMethods(MethodTable& m) { m.Add("RotateAmount", &Rotate::RotateAmount); }

void Rotate::Start() {
  angle = transform()->eulerAngles();
  // Just z is animated, for example from 30 down to -330; x and y stay as read here, so a rotation
  // set elsewhere during the tween is overwritten.
  Tween::ValueTo(gameObject(), angle.z, angle.z - 360.0f, 15.0f, "RotateAmount", this);
}

void Rotate::RotateAmount(float currentVal) {
  angle.z = currentVal;
  transform()->SetEulerAngles(angle);
}

void rotation::Update() {
  // Scaled by the frame's duration so the turn rate does not depend on the frame rate and holds while
  // the game is paused; the values keep their per-frame meaning at 60 frames per second.
  const float k = Time::deltaTime() * kReferenceFrameRate;
  // With x = 2, a frame of 1/60 s gives k = 1 and 2 degrees, and one of 1/30 s gives k = 2 and 4
  // degrees.
  transform()->Rotate(Vector3(x * k, y * k, z * k), true);
}

void Disableit::RegisterMethods(MethodTable& m) { m.Add("Disableitnow", &Disableit::Disableitnow); }

void Disableit::OnEnable() {
  // Drops a countdown left from an earlier showing. With 2 s, an object shown at 0, hidden at 1
  // and shown again at 1.5 would otherwise vanish at 2.
  CancelInvoke("Disableitnow");
  Invoke("Disableitnow", static_cast<float>(Timetodisable));
}

void Enablenow::OnEnable() {
  if (Enableobj) Enableobj->SetActive(true);
}

void Enablenow::OnDisable() {
  if (Enableobj) Enableobj->SetActive(false);
}

void Enableobjects::RegisterMethods(MethodTable& m) {
  m.Add("Enaleobjectnow", &Enableobjects::Enaleobjectnow);
}

void Enableobjects::OnEnable() { Invoke("Enaleobjectnow", Starttimedelay); }

void Enableobjects::Enaleobjectnow() {
  // Running past the end stops the chain, as no new call is queued. With the default delays, entry
  // 0 appears after 0.5 s and entry 3 after 0.95 s; a null entry still uses up its turn.
  if (count < 0 || count >= static_cast<int>(Allobjs.size())) return;
  if (GameObject* g = Allobjs[count].get()) g->SetActive(true);
  ++count;
  Invoke("Enaleobjectnow", Timedelay);
}

void Canvashandler::Awake() {
  // References set beforehand are kept. Whatever is still unset when Switch runs is skipped.
  if (!_Thiscanvas) _Thiscanvas = gameObject()->GetComponent<Canvas>();
  if (!_Thiscanvasscaler) _Thiscanvasscaler = gameObject()->GetComponent<CanvasScaler>();
  if (!_Thisgraphicraycaster) _Thisgraphicraycaster = gameObject()->GetComponent<GraphicRaycaster>();
}

void Canvashandler::Switch(bool on) {
  if (_Thiscanvas) _Thiscanvas->SetEnabled(on);
  if (_Thiscanvasscaler) _Thiscanvasscaler->SetEnabled(on);
  if (_Thisgraphicraycaster) _Thisgraphicraycaster->SetEnabled(on);
}

void DontDestroyOnLoad::Awake() { platform::DontDestroyOnLoad(gameObject()); }

void Block::Update() {
  Vector3 dir;
  if (Input::GetKeyDown(KeyCode::A) || Input::GetKeyDown(KeyCode::LeftArrow)) {
    dir = Vector3(-1, 0, 0);
  } else if (Input::GetKeyDown(KeyCode::D) || Input::GetKeyDown(KeyCode::RightArrow)) {
    dir = Vector3(1, 0, 0);
  } else {
    return;
  }
  // Both branches move the block equally, because the z dropped by the Vector2 is already 0.
  if (director == GameMode::TwoD) {
    Move(Vector2(dir.x, dir.y));
  } else {
    Move(dir);
  }
}

void Seperateobjectsnow::Start() {
  GameObject* p = GameObject::Create(gameObject()->name() + "Mesh");
  p->transform()->SetPosition(transform()->position());
  Parentobj = p;
  // A mesh shared by two filters is listed twice.
  for (MeshFilter* f : gameObject()->GetComponentsInChildren<MeshFilter>(false))
    if (f->mesh()) Allmeshfilters.push_back(f->mesh());
}

}  // namespace game
