/*
 * Declares one class for both sliders, with Ishorizontal choosing which of them an instance is.
 * The hold flags, the throttle and Obj are static and shared, while finger ids and rest positions
 * belong to the instance. Start and the delayed Getvaluenow fill in the rest positions that the
 * dragging code measures from.
 */
#pragma once
// The two on-screen sliders: the throttle (vertical, stays where left) and the track change
// (horizontal, springs back). Each follows its own finger; the throttle value is shared by the level.
#include <string>

#include "common/ClassState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"

namespace game {

class Engine;
class Tutorial;
class UIcontrols;

class Controlsdrag : public platform::Behaviour {
 public:
  static inline bool Ishold = false;   // track slider held
  static inline bool Ishold1 = false;  // throttle slider held
  static inline float Dragvalue = 0;   // throttle 0 (brake) .. 2 (full)
  // The instance whose Awake ran last.
  static inline platform::Ref<Controlsdrag> Obj;
  static inline const bool kept_ = common::ClassState::Keep(Ishold, Ishold1, Dragvalue, Obj);

  // Limits of the throttle knob's world height; the 2 units between them are the full range of
  // Dragvalue.
  static constexpr float kKnobMin = -4.12f;
  static constexpr float kKnobMax = -2.12f;
  static constexpr float kTutorialFull = -2.25f;
  static constexpr float kTrackTravel = 2.0f;
  // Offset from rest beyond which a turn is asked for. It must stay below kTrackTravel, or the
  // clamped knob could not pass it.
  static constexpr float kTrackRequest = 1.0f;
  static constexpr float kSpringSeconds = 0.25f;
  static constexpr float kRayLength = 100.0f;

  platform::Ref<platform::GameObject> Button;
  platform::Ref<platform::GameObject> Buttonbar;
  float Diff = 0;
  float Pos1 = 0;
  float Pos2 = 0;
  platform::Ref<platform::Camera> Cam;
  platform::Vector3 Initialpos;
  platform::Vector3 Movepos;
  platform::Vector3 Movepos1;
  bool Ishorizontal = false;
  std::string Movedirection;
  platform::Ref<platform::TextMesh> Textis;
  // Id of the finger that started the track hold; the hold ends when this finger lifts or its ray
  // hits nothing.
  int Fingercount = 0;
  int Fingercount1 = 0;
  platform::Ref<Tutorial> _Tutorial;
  platform::Ref<Engine> _Engineref;
  platform::Ref<UIcontrols> _UIcontrolsobj;
  bool Istutorial = false;
  float Horizontalxvlaue = 0;
  float Verticalxvalue = 0;
  platform::RaycastHit hit, hit1;
  platform::Ray ray, ray1;

  static void RegisterMethods(platform::MethodTable& m);
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

  void Getvaluenow();
  void ResetAccelaration();
  void Updatemaxspeed(int) {}
  void Updatespeed(int) {}

 private:
  void TrackScan();
  void TrackKnob();
  void ThrottleScan();
  void Checkvalue();
  void ReleaseTrack();
  platform::Vector3 ToWorld(const platform::Vector3& screen) const;
  Engine* engine() const;
};

}  // namespace game
