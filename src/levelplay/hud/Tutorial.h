#pragma once
// The level-1 tutorials: step counters that the driving controls advance. Their own steps (texts,
// pauses, hints) come with the tutorials themselves.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"

namespace game {

class Controlsdrag;

class Tutorial : public platform::Behaviour {
 public:
  static inline platform::Ref<Tutorial> Obj;
  int Count = 0;
  platform::Ref<Controlsdrag> _Controlsdragobj;  // the throttle slider
  platform::Ref<platform::Collider> Verticalcontrol, Gearcontrol, Horizontalcontrol;
  platform::Ref<platform::GameObject> Reversaccelaratetext, Turntext, Deaccelnow, Forwardnowtext, Reversenow;

  static void RegisterMethods(platform::MethodTable& m) { m.Add("ShowForward", &Tutorial::ShowForward); }
  void Awake() override { Obj = this; }
  void ShowForward() {}
  void ShowReversaccelarationnow() {}
};

class TutorialControls3d : public platform::Behaviour {
 public:
  static inline platform::Ref<TutorialControls3d> Obj;
  int Count = 0;
  platform::Ref<platform::GameObject> Cameratext;

  static void RegisterMethods(platform::MethodTable& m) {
    m.Add("ShowCameraNow", &TutorialControls3d::ShowCameraNow);
  }
  void Awake() override { Obj = this; }
  void ShowCameraNow() {}
  void ShowTurnnow() {}
  void Deaccelnow() {}
  void ShowGerarNow() {}
};

}  // namespace game
