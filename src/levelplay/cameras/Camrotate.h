#pragma once
// Look-around in the cab: a swipe turns the cab camera within a band below the horizon.
#include <string>

#include "common/ClassState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Ray.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"

namespace game {

class Camrotate : public platform::Behaviour {
 public:
  // A cab lever is held: the view stays put.
  static inline bool DontRotateNow = false;
  static inline std::string Highlightcontroltext;
  static inline float Diff = 0;
  static inline float Prev = 0;
  static inline const bool kept_ = common::ClassState::Keep(DontRotateNow, Highlightcontroltext, Diff, Prev);

  float Xval = 0, Yval = 0;
  float speed = 1;
  platform::RaycastHit hit, Hit1;
  bool IsRotate = false;
  platform::Ray ray;
  platform::Ref<platform::Camera> Cam;
  platform::Ref<platform::TextMesh> Controltext;  // the name of the lever in hand
  int _Layermaskval = 0;
  platform::Ref<platform::GameObject> raycastobj;
  bool Isreturn = false;  // look-around locked
  float Initialvalue = 0;
  float minX = -100, maxX = 100, minY = -45, maxY = 45;
  float sensX = 100, sensY = 100;
  float rotationY = 0;  // look pitch, kept in [-30, -8]
  float rotationX = 0;  // look yaw, kept in [-50, 50]
  bool Ishold = false;
  float Axis_X = 0, Axis_Y = 0;
  float Xdiff = 0, Ydiff = 0;
  float Xdiff1 = 0, Ydiff1 = 0;
  float Multiplier = 20;
  float rotationSpeed = 10;

  void Start() override;
  void OnEnable() override;
  void LateUpdate() override;
};

}  // namespace game
