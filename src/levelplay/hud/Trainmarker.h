#pragma once
// The train's place on the map page: follows the locomotive across the ground, at its own height, and
// turns with it.
#include "platform/core/Behaviour.h"

namespace game {

class Trainmarker : public platform::Behaviour {
 public:
  void LateUpdate() override;
};

}  // namespace game
