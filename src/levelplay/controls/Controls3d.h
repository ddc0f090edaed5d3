#pragma once
// A cab lever, dragged with the pointer: throttle, gear, track change, a turn-only lever and the horn.
// The train keeps references to three of them; the cab tutorial runs its steps through them.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Ray.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace game {

class Camrotate;
class Engine;
class UIcontrols;

class Controls3d : public platform::Behaviour {
 public:
  enum class Directiontype { Horizontal = 0, Vertical = 1, RightorLeft = 2, Gear = 3, Horn = 4 };

  // Pointer pixels per degree of lever travel: upwards for the x-turning levers, leftwards for the
  // y-turning ones.
  static constexpr float kVerticalDivisor = 3.0f;
  static constexpr float kHorizontalDivisor = -5.0f;
  static constexpr float kFullThrottleStep = 1.85f;
  static constexpr float kLeftAngle = 100.0f;
  static constexpr float kRightAngle = 30.0f;
  static constexpr float kGearForward = 45.0f;
  static constexpr float kTutorialGearForward = 80.0f;

  platform::Ref<Engine> _Engineref;
  Directiontype _Directiontype = Directiontype::Vertical;
  bool IsTutorial = false;
  int _layermaskval = 0;
  platform::Ref<UIcontrols> _UIcontrolsobj;
  platform::Vector3 InitialCamrot;
  platform::Vector3 local;
  platform::Ray ray1;
  platform::Ref<platform::Camera> Cam;  // the cab camera
  platform::RaycastHit hit1;
  bool Ishold1 = false;  // held: Horizontal, RightorLeft
  bool Ishold = false;   // held: Vertical, Gear
  platform::Vector3 Movepos1;
  platform::Vector3 Initialpos;
  int Fingercount1 = 0;
  platform::Ref<platform::GameObject> Button;  // the part that turns; the lever's own object if unset
  float Dragvalue = 0;
  float Pos1 = 0;
  float Pos2 = 0;
  float Diff = 0;
  float Diff1 = 0;
  platform::Vector3 Initialrot;
  platform::Vector3 Initialrot1;  // rest pose of the track lever
  bool CheckNow = false;          // a grab of this lever is in progress
  platform::Ref<Camrotate> _Camrotateobj;
  float rot = 0;
  platform::Vector3 angle;
  platform::Vector3 Newangles;

  void Start() override;
  void OnEnable() override;
  void Update() override;

  // The gear lever at the cab tutorial's gear step, the throttle lever at coupling: back to rest.
  void ResetVerticalDrag();
  // Turns the cab view back to where it looked when the level started.
  void ResetCameraAngles();

  // The object name a press must hit, and the text shown while held; empty for none.
  static const char* GrabName(Directiontype kind);
  static const char* HeldText(Directiontype kind);

 private:
  platform::Transform* lever();
  bool& holdFlag();
  bool UsesX() const;
  bool CastRay(platform::RaycastHit& hit);
  void Release();
  void Checkvalue();
  void CheckVerticalvalue();
  void CheckRightorLeft();
  void CheckGearvalue();
  void DisableOwnCollider();
  Camrotate* camrotate() const;
};

// Has no behaviour.
class Controls3d1 : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> Obj;
  float rot = 0;
};

}  // namespace game
