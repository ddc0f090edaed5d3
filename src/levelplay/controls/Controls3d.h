#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace game {

// A cab lever. The train keeps references to three of them; the lever behaviour comes with the cab
// controls.
class Controls3d : public platform::Behaviour {
 public:
  enum class Directiontype { Horizontal = 0, Vertical = 1, RightorLeft = 2, Gear = 3, Horn = 4 };
  Directiontype _Directiontype = Directiontype::Vertical;
  bool IsTutorial = false;
  // Puts the throttle lever back to rest.
  void ResetVerticalDrag() {}
  // Turns the cab view back to the lever.
  void ResetCameraAngles() {}
};

// Has no behaviour.
class Controls3d1 : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> Obj;
  float rot = 0;
};

}  // namespace game
