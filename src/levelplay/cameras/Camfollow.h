#pragma once
#include "platform/core/Behaviour.h"
#include "platform/render/Camera.h"

namespace game {

// The camera rig. Only what the train and route set-up reach is built so far.
class Camfollow : public platform::Behaviour {
 public:
  static inline platform::Ref<Camfollow> Obj;
  int Camview = 1;  // 1 orbit, 2 cab, 3 chase
  bool IsCameraEnable = true;
  platform::Ref<platform::Camera> Mapcamera;  // the orthographic map view
  int attachCalls = 0;

  void Awake() override { Obj = this; }
  // Detaches the rig from the train (the camera views come with the camera rig itself).
  void SetCameraPosition() {}
  // Attaches the rig to the cab for the cab view.
  void SetCameraAsChild() { ++attachCalls; }
};

}  // namespace game
