#pragma once
// The spinning prop of the menu backdrop. It also keeps the screen awake and sets the layer pair the
// train's wheels use.
#include "platform/core/Behaviour.h"
#include "platform/core/Coroutine.h"

namespace game {

class Menumove : public platform::Behaviour {
 public:
  static constexpr float kMaxSpin = 50;   // radians per second
  static constexpr float kTorque = 5000;  // about the body's own x axis, each frame
  static constexpr int kWheelLayer = 8;

  bool isstart = false;

  static void RegisterMethods(platform::MethodTable& m);
  void Start() override;
  void Update() override;
  platform::Coroutine waitforstart();
};

}  // namespace game
