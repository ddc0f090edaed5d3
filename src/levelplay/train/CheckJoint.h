#pragma once
// Train assembly: the spawner, the locomotive model switch, the coupling link, wheel limits and the
// flat-car helpers.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"

namespace game {

class Engine;

// Spawns the resource "Train" and hands the locomotive its start pose, during the scene's creation.
class InstantiateEnginenow : public platform::Behaviour {
 public:
  static inline const std::string kTrainResource = "Train";
  platform::Ref<platform::GameObject> Instancepos;
  platform::Ref<platform::GameObject> MainEnginepos;
  void Awake() override;
};

// Shows the locomotive model chosen on the train page.
class CheckEngines : public platform::Behaviour {
 public:
  std::vector<platform::Ref<platform::GameObject>> _Allobjects;
  void Awake() override { ShowSelected(); }
  void Update() override;
  void ShowSelected();
};

// On the coupling link: joins the locomotive to the coaches and runs the boarding pause.
class CheckJoint : public platform::Behaviour {
 public:
  static constexpr float kBoardingSeconds = 5.0f;
  platform::Ref<Engine> _Engineref;
  std::vector<platform::Ref<platform::HingeJoint>> Jointobjs;

  static void RegisterMethods(platform::MethodTable& m);
  void OnTriggerEnter(platform::Collider* other) override;
  void ResetDragvalues();
  void Enablecontrolsnow();
};

// On each wheel body.
class Tyrecheck : public platform::Behaviour {
 public:
  static constexpr int kWheelLayer = 8;
  void Start() override;
};

class FlatCar_Buffer_Move_Script : public platform::Behaviour {
 public:
  bool Buffer_Flag = false;
  platform::Ref<platform::Transform> Buffer;
  platform::Ref<platform::BoxCollider> Buffer_Collider;
  float Velocity = 0;
  int Reverse = 1;

  void Start() override;
  void Update() override;
  void OnCollisionStay(const platform::Collision& c) override;
  void OnCollisionExit(const platform::Collision& c) override;
};

class FlatCar_HingeJoint_Break_Script : public platform::Behaviour {
 public:
  void Update() override;
};

class FlatCar_SpringJoint_Break_Script : public platform::Behaviour {};

}  // namespace game
