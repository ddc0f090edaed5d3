#include "levelplay/track/CheckTrigger.h"

#include <cmath>

#include "levelplay/track/CheckJunction.h"
#include "levelplay/train/Engine.h"
#include "platform/core/GameObject.h"

namespace game {
using namespace platform;

void CheckTrigger::Start() {
  if (Engine::Obj) _Engineref = Engine::Obj;
}

Engine* CheckTrigger::engine() const { return _Engineref ? _Engineref.get() : Engine::Obj.get(); }

bool CheckTrigger::HeadingTest(const Transform* trigger) {
  trainangles = transform()->eulerAngles();
  colangles = trigger->eulerAngles();
  temp = std::fabs(trainangles.y - colangles.y);
  return temp > 170.0f && temp <= 271.0f;
}

void CheckTrigger::OnTriggerEnter(Collider* other) {
  if (!other) return;
  GameObject* go = other->gameObject();
  if (go->CompareTag("Turntrigger")) {
    if (Engine* e = engine()) e->CheckTriggerObj = go;
  } else if (go->CompareTag("SetorReset")) {
    if (HeadingTest(go->transform()))
      if (auto* group = go->GetComponent<SetTrackStatus>()) group->CheckTracksStatusNow();
  }
}

void CheckTrigger::OnTriggerExit(Collider* other) {
  if (!other || !other->gameObject()->CompareTag("Turntrigger")) return;
  if (Engine* e = engine()) e->CheckTriggerObj = nullptr;
}

}  // namespace game
