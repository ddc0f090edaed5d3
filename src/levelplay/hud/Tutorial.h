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
  platform::Ref<platform::Collider> Verticalcontrol, Gearcontrol;
  platform::Ref<platform::GameObject> Reversaccelaratetext, Turntext, Deaccelnow;

  static void RegisterMethods(platform::MethodTable& m) { m.Add("ShowForward", &Tutorial::ShowForward); }
  void Awake() override { Obj = this; }
  void ShowForward() {}
};

class TutorialControls3d : public platform::Behaviour {
 public:
  static inline platform::Ref<TutorialControls3d> Obj;
  int Count = 0;

  static void RegisterMethods(platform::MethodTable& m) {
    m.Add("ShowCameraNow", &TutorialControls3d::ShowCameraNow);
  }
  void Awake() override { Obj = this; }
  void ShowCameraNow() {}
};

}  // namespace game
