#pragma once
// Rides on the locomotive: everything the track does to the train goes through here. Trigger volumes
// spawn scenery, arm junctions, save points and station stops, start computer-driven trains and drive the
// level-1 tutorials; obstacles crash the train. Each physics step it also follows the armed station stop.
#include <string>

#include "common/ClassState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"
#include "platform/physics/Physics.h"

namespace game {

class Engine;
class UIcontrols;

class CheckTrigger : public platform::Behaviour {
 public:
  // The run's stop flags and the armed stop point; class-level, cleared when the component starts.
  static inline bool IsCrashed = false;
  static inline bool IsStationSkipped = false;
  static inline platform::Ref<platform::GameObject> Finishpointobj;
  static inline const bool kept_ = common::ClassState::Keep(IsCrashed, IsStationSkipped, Finishpointobj);

  // Distances from the stop point: within kFillRange the stop fills, beyond kMissRange it is missed.
  static constexpr float kFillRange = 20.0f;
  static constexpr float kMissRange = 40.0f;
  static constexpr float kFillPerStep = 0.2f;

  platform::Ref<Engine> _Engineref;
  platform::Ref<UIcontrols> _UIcontrolsref;
  platform::Vector3 trainangles;
  platform::Vector3 colangles;
  float temp = 0;
  float Resumetimer = 0;

  float Fillamount = 0;
  float dist = 0;
  platform::Vector3 _scalevalues;
  std::string stationname;
  std::string destinationstationname;
  platform::Ref<platform::GameObject> Stopobject;

  static void RegisterMethods(platform::MethodTable& m);

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(platform::Collider* other) override;
  void OnTriggerExit(platform::Collider* other) override;
  void OnCollisionEnter(const platform::Collision& c) override;

  void ShowResumepage();
  void ShowLevelFail();
  void EnableTutorial3d();
  void HideStationStatus();
  void CheckForCrash();

  // Whether `trigger` faces against the locomotive (yaw difference in (170, 271]).
  bool HeadingTest(const platform::Transform* trigger);

 private:
  void Dispatch(platform::GameObject& trigger);
  void ThemePiece(platform::GameObject& trigger);
  void LevelOneFinish();
  void ArmStop(platform::GameObject& trigger);
  void CountedPass(platform::GameObject& trigger);
  void StationStep();
  void ServeStop(platform::GameObject& stop);
  void MissStop();
  void Crash(bool move_camera);

  std::string status_text_;  // the stop text being composed, kept between stops
};

}  // namespace game
