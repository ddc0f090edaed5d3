/*
 * Keeps the player's train in one component whose state is mostly public fields, so other scripts
 * can reach it through the static Obj and read or change it directly. The collision check on
 * computer-driven trains, for example, starts from the body list here to find the component that
 * reports a crash. The platform enters through the overridden events, while the movement, drag,
 * sound and save point methods are open to callers. The save point flag is private and is read
 * through a getter.
 */
#pragma once
// The driving model of the player's train: traction and braking per physics step, the locomotive's
// looping sounds, the save point, freezing, and the hand-over of junction requests.
#include <memory>
#include <string>
#include <vector>

#include "common/ClassState.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"

namespace game {

// A forward declaration is enough because this header uses the class just as the argument of Ref;
// code that calls into it needs the full type.
class Controls3d;

class Engine : public platform::Behaviour {
 public:
  // Starts ahead of the HUD, which reverses the train in its own start.
  static constexpr int ExecutionOrder = -50;
  static inline platform::Ref<Engine> Obj;
  static inline bool Isreverse = false;
  // The bool exists for the call that initialises it, which runs during static initialisation. Obj
  // and Isreverse must stay declared above it, so that they are constructed before Keep receives
  // them.
  static inline const bool kept_ = common::ClassState::Keep(Obj, Isreverse);

  // Entry 0 must be the body whose object carries the CheckTrigger component: AItrainhitcheck
  // looks there, and with an empty list or a null first entry it raises no crash.
  std::vector<platform::Ref<platform::Rigidbody>> _Enginebodies;
  std::vector<platform::Ref<platform::Rigidbody>> _Jointobjs;
  std::vector<platform::Ref<platform::Rigidbody>> _Allhingejointobjs;
  float Applyspeed = 0;
  float Enginespeed = 0;
  float Maxspeed = 0;
  float Speed = 0;
  bool Isbrake = true;
  bool isEngineattached = false;
  platform::Ref<platform::GameObject> MainEngineJoint;
  platform::Ref<platform::GameObject> Jointpos;
  platform::Ref<platform::GameObject> Parentobj;
  int Speedfactor = 1;
  bool IsEngingIdle = false;
  float Instantspeedtimevalue = 0.25f;
  platform::Ref<platform::GameObject> InteriorObject;
  platform::Ref<platform::GameObject> Interiorobjpos;
  platform::Ref<platform::GameObject> Lookobj, Lookobj1, Campoint, Campoint2, Body_Target;
  platform::Ref<platform::GameObject> MainEnginepositionobject;
  platform::Ref<platform::GameObject> InteriorCamera;
  platform::Ref<platform::GameObject> CheckTriggerObj;
  platform::Ref<platform::GameObject> Crashparticle;
  platform::Ref<Controls3d> _Accelarationobj, _Gearobj, _Turnobj;
  std::vector<platform::Ref<platform::GameObject>> Paths;
  std::vector<platform::Ref<platform::GameObject>> Seats;
  std::vector<platform::Ref<platform::GameObject>> PathSets;
  std::vector<platform::Ref<platform::Animator>> _Allanimators;
  platform::Ref<platform::Animator> Dooranimator;
  platform::Ref<platform::AudioSource> _Enginsoundsource, _Bhogiesoundsource, _EngineIdlesoundsource,
      _Breaksoundsource, _Breaksoundtypesource, _HornSoundsource, _TrainTurnsoundsource,
      _Suddenbrakesoundsource, _Crashsoundsource;
  std::vector<std::shared_ptr<platform::AudioClip>> _Allsounds;
  platform::Vector3 Direction;
  // An integer, so dividing it by another integer truncates: Dragvaluefactor / 100 gives 0, not
  // 0.7.
  int Dragvaluefactor = 70;
  float DistancebetweenEngineandBogie = 0;
  platform::Ref<platform::GameObject> Crashpos, Finishpos;
  platform::Vector3 Enginepos;
  std::vector<platform::Vector3> Savepointpos, Savepointrot;
  std::vector<platform::Vector3> Jointobjpos, Jointobjrot;
  std::vector<platform::Vector3> Allhingejointpos, Allhingejointrot;

  static void RegisterMethods(platform::MethodTable& m);

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;

  void Movereverse();
  void Moveforward();
  void IncreaseDragValues();
  void ResetDragValues();
  void MakeAllBhogiesStatic(bool _Status);
  void SetIsKinematicFalse();
  void Checksavepoint();
  void ResetEngineAtSavepoint();
  void TurnLeft();
  void TunrRight();
  void BreakSound();
  void PlayIdlesound();
  void Stopallsounds();
  void HornSound();
  void Crashsound();
  void EnginSound();
  void PlayFullspeedsound();
  void Airsoundfunc();

  // Whether a save point has been stored in this level.
  bool hasSavepoint() const { return has_savepoint_; }

 private:
  void MoveMainEngine(float dt);
  void MoveallEnginebodies(float dt);
  void BrakeEdge();
  void Junction(int direction);
  std::shared_ptr<platform::AudioClip> Clip(int index) const;
  // Returns a fresh list of plain pointers that own nothing, so it must not be kept beyond the
  // life of the sources.
  std::vector<platform::AudioSource*> Sources() const;
  // Starts false with each new Engine; outside code can read it through hasSavepoint() but not set
  // it.
  bool has_savepoint_ = false;
};

}  // namespace game
