#pragma once
// The level's HUD and flow controller. Built so far: the hand-over statics, the controls that the
// coupling locks and releases, the direction buttons and the reverse at level start.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"

namespace game {

class UIcontrols : public platform::Behaviour {
 public:
  // After the train's start: reversing there relies on the train's start having reset its direction.
  static constexpr int ExecutionOrder = 50;
  static inline platform::Ref<UIcontrols> Obj;
  static inline int LevelNumber = 2;
  static inline int Engineselected = 1;

  platform::Ref<platform::Camera> Cam;
  platform::Ref<platform::GameObject> Horizontalset, Verticalset, Gearobj;
  platform::Ref<platform::GameObject> Maincam;
  platform::Ref<platform::Camera> Maincameracomponent, Mapcamera;
  platform::Ref<platform::GameObject> Attachenginetextobj, _passengerstext;
  platform::Ref<platform::Collider> Accelcollider, Turncollider, Gearbutton;
  bool IsPassengersGettingIntoTrain = false;

  void Awake() override { Obj = this; }
  void Start() override;

  void DisableControls();
  void Enablecontrols();
  void MakeForward();
  void MakeReverse();
  void ResetAccelaration();
  void Hidemap();
};

}  // namespace game
