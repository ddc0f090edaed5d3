#pragma once
// The orbit view: swipes turn the rig around the locomotive, which it follows at a fixed distance.
#include "common/ClassState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/physics/Physics.h"

namespace game {

class Camfollow;
class Engine;
class Tutorial;
class UIcontrols;

class MouseOrbitImproved : public platform::Behaviour {
 public:
  // An orbit swipe is in progress; the sliders ignore touches meanwhile.
  static inline bool isRotatenow = false;
  static inline const bool kept_ = common::ClassState::Keep(isRotatenow);

  platform::Ref<platform::GameObject> target;
  float distance = 5;
  float xSpeed = 120;
  float ySpeed = 120;
  float yMinLimit = -20;
  float yMaxLimit = 80;
  float distanceMin = 0.5f;
  float distanceMax = 15;
  platform::Ref<platform::Rigidbody> rigidbody;
  float x = 0;
  float y = 0;
  int _Layermaskval = 0;
  float Speedofcam = 5;
  float Desiredcamspeed = 8;
  platform::Ref<Camfollow> _Camfollow;
  bool IsTutorial = false;
  bool IsRestrictCamera = false;  // swipes ignored until the tutorial's camera hint
  platform::Ref<Tutorial> _Tutorialobj;
  float Diff = 0;
  platform::Ref<Engine> _Engineref;
  platform::Ref<UIcontrols> _UIcontrolsobj;
  float Xdiff = 0, Ydiff = 0;
  float Xdiff1 = 0, Ydiff1 = 0;
  platform::RaycastHit hit;
  platform::Ray ray;
  platform::Vector3 negDistance;
  platform::Vector3 position;
  platform::Quaternion rotation;

  static float ClampAngle(float angle, float min, float max);

  void Start() override;
  void LateUpdate() override;
  void FixedUpdate() override;

  // Adds this frame's swipe to the orbit angles.
  void Rotatenow();

 private:
  bool InputAllowed() const;
  long long rotated_frame_ = -1;
};

}  // namespace game
