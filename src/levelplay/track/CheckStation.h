#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace game {

// A station's stop point. The route set-up shows its target marker; a stop hides the stop trigger while
// it is open and the station's train object once it is served.
class CheckStation : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> Finderobj;    // target marker
  platform::Ref<platform::GameObject> Colliderobj;  // stop trigger
  platform::Ref<platform::GameObject> TrainObj;

  static void RegisterMethods(platform::MethodTable& m) {
    m.Add("DisableColliderobj", &CheckStation::DisableColliderobj);
    m.Add("EnableColliderobj", &CheckStation::EnableColliderobj);
    m.Add("DisableTrainobj", &CheckStation::DisableTrainobj);
  }

  void DisableColliderobj() {
    if (Colliderobj) Colliderobj->SetActive(false);
  }
  void EnableColliderobj() {
    if (Colliderobj) Colliderobj->SetActive(true);
    if (TrainObj) TrainObj->SetActive(true);
  }
  void DisableTrainobj() {
    if (TrainObj) TrainObj->SetActive(false);
  }
};

}  // namespace game
