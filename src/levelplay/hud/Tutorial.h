#pragma once
// The level-1 tutorials: step counters with their hints. The driving controls, the HUD buttons, the
// coupling and the tutorial triggers advance the counters; these components show the hints and open
// the controls that each step teaches.
#include "common/ClassState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"

namespace game {

class Controlsdrag;

// The slider tutorial: sliders and the direction button, from the first camera swipe to the first stop.
class Tutorial : public platform::Behaviour {
 public:
  static inline platform::Ref<Tutorial> Obj;
  static inline const bool kept_ = common::ClassState::Keep(Obj);
  // Seconds before swipes turn the orbit camera and the swipe hint shows.
  static constexpr float kCameraHintDelay = 2.0f;

  int Count = 0;  // 0 .. 10
  platform::Ref<platform::Collider> Pausebtn, Camerabtn, Mapbutton;
  platform::Ref<platform::Collider> Horizontalcontrol, Verticalcontrol, Gearcontrol;
  platform::Ref<platform::GameObject> Swipetochangecameratext, Reversenow, Reversaccelaratetext,
      Forwardnowtext, Turntext, Deaccelnow;
  platform::Ref<Controlsdrag> _Controlsdragobj;  // the throttle slider

  static void RegisterMethods(platform::MethodTable& m);
  void Awake() override;
  void Start() override;

  void ShowChangecameratext();
  void ShowReversenow();
  void ShowReversaccelarationnow();
  void ShowForward();
};

// The cab tutorial: the cab view and its levers, after the slider tutorial's first stop.
class TutorialControls3d : public platform::Behaviour {
 public:
  static inline platform::Ref<TutorialControls3d> Obj;
  static inline const bool kept_ = common::ClassState::Keep(Obj);

  int Count = 0;  // 0 .. 7
  platform::Ref<platform::GameObject> Cameratext, Geartext, Acceltext, Turntext, Deacceltext;

  static void RegisterMethods(platform::MethodTable& m);
  void Awake() override;

  void ShowCameraNow();
  void ShowGerarNow();
  void ShowAccelnow();
  void ShowTurnnow();
  void Deaccelnow();
};

}  // namespace game
