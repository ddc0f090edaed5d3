#pragma once
#include "platform/core/Behaviour.h"

namespace game {

// The camera rig. Only what the train and route set-up reach is built so far.
class Camfollow : public platform::Behaviour {
 public:
  static inline platform::Ref<Camfollow> Obj;
  int Camview = 1;  // 1 orbit, 2 cab, 3 chase

  void Awake() override { Obj = this; }
};

}  // namespace game
