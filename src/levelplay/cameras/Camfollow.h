#pragma once
#include "platform/core/Behaviour.h"
#include "platform/render/Camera.h"

namespace game {

// The camera rig. Only what the train and route set-up reach is built so far.
class Camfollow : public platform::Behaviour {
 public:
  static inline platform::Ref<Camfollow> Obj;
  int Camview = 1;                            // 1 orbit, 2 cab, 3 chase
  bool IsCameraEnable = false;                // the views stop following while set
  platform::Ref<platform::Camera> Mapcamera;  // the orthographic map view

  void Awake() override { Obj = this; }
  // Detach the rig from the cab / attach it to the cab (the views themselves come with the rig).
  void SetCameraPosition() {}
  void SetCameraAsChild() {}
};

}  // namespace game
