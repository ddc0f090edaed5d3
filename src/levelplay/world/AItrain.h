#pragma once
// A computer-driven train. Only what the locomotive's trigger and crash handling reach is built so far.
#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace game {

class AItrain : public platform::Behaviour {
 public:
  platform::Ref<platform::Animator> _Thisanim;  // drives the train along its path

  static void RegisterMethods(platform::MethodTable& m) {
    m.Add("Disableobjectnow", &AItrain::Disableobjectnow);
  }
  void StartsoundNow() {}
  void Enablerigidbodies() {}
  void Disableobjectnow() {}
};

}  // namespace game
