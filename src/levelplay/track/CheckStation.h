#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace game {

// A station's stop point. The route set-up shows its target marker and re-arms its stop trigger.
class CheckStation : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> Finderobj;    // target marker
  platform::Ref<platform::GameObject> Colliderobj;  // stop trigger
  platform::Ref<platform::GameObject> TrainObj;

  void EnableColliderobj() {
    if (Colliderobj) Colliderobj->SetActive(true);
    if (TrainObj) TrainObj->SetActive(true);
  }
};

}  // namespace game
