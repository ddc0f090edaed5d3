#pragma once
#include "platform/core/Behaviour.h"

namespace game {

// The orbit camera; the sliders read whether it is turning.
class MouseOrbitImproved : public platform::Behaviour {
 public:
  static inline bool isRotatenow = false;
};

}  // namespace game
