#pragma once
// The level's camera rig: the view number, the freeze flag, the chase view, and attaching the rig to the
// cab for the cab view. The orbit view is MouseOrbitImproved on the same object.
#include <vector>

#include "common/ClassState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace game {

class Engine;

class Camfollow : public platform::Behaviour {
 public:
  static inline platform::Ref<Camfollow> Obj;
  static inline const bool kept_ = common::ClassState::Keep(Obj);

  // Above this speed the chase trails the far anchor and looks further ahead.
  static constexpr float kChaseFastSpeed = 5.0f;

  // [0]: the anchor used above kChaseFastSpeed, [1]: the one used at low speed.
  std::vector<platform::Ref<platform::GameObject>> Target =
      std::vector<platform::Ref<platform::GameObject>>(2);
  platform::Ref<platform::GameObject> Lookobj;   // chase look target at low speed; the cab anchor
  platform::Ref<platform::GameObject> Lookobj1;  // chase look target at speed
  platform::Ref<Engine> _Engine;
  int Camview = 1;  // 1 orbit, 2 cab, 3 chase
  platform::Vector3 rot;
  platform::Vector3 Newdir;
  platform::Ref<platform::Camera> Mapcamera;  // the orthographic map view
  bool IsCameraEnable = false;                // frozen: no view moves the rig

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  // Cab view: the rig rides on the cab anchor, keeping its rotation.
  void SetCameraAsChild();
  // Back to a free rig, keeping its world pose.
  void SetCameraPosition();
};

}  // namespace game
