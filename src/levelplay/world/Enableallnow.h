#pragma once
#include "platform/core/Behaviour.h"

namespace game {

// The scenery enabler; the level's way home destroys it. Its streaming comes with the scenery.
class Enableallnow : public platform::Behaviour {
 public:
  static inline platform::Ref<Enableallnow> Instanceobj;
  void Awake() override { Instanceobj = this; }
};

}  // namespace game
